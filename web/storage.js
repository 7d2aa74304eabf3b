// The game's data directory kept in the browser's persistent storage
// (IndexedDB): every file, sub-folders too, under its name relative to the
// directory ("prefs.txt", "gallery/case-1.png"). Read once before the game
// starts and written back into the game's file system; after that each file
// is written whole when the game changes it, one transaction each, so a
// reload or a closed tab finds the old file or the new one, never a mix.
'use strict';

const PhoneCaseStorage = (() => {
  const DB = 'phonecase';
  const STORE = 'files';

  function open() {
    return new Promise((resolve, reject) => {
      if (!self.indexedDB) return reject(new Error('this browser has no IndexedDB'));
      const req = indexedDB.open(DB, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(STORE);
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }

  let db = null;
  async function database() {
    if (!db) db = await open();
    return db;
  }

  // A name read back must stay inside the data directory: relative, parts
  // between '/' neither empty nor "." or "..", no backslash or NUL.
  function isSafeName(name) {
    if (typeof name !== 'string' || name === '' || name.startsWith('/')) return false;
    return name.split('/').every((part) => part !== '' && part !== '.' && part !== '..' && !/[\\\0]/.test(part));
  }

  // Every stored entry as [key, value] pairs, unchecked; empty when the
  // storage cannot be used (the game then starts from defaults).
  async function loadAll() {
    try {
      const d = await database();
      return await new Promise((resolve, reject) => {
        const entries = [];
        const tx = d.transaction(STORE, 'readonly');
        const req = tx.objectStore(STORE).openCursor();
        req.onsuccess = () => {
          const cursor = req.result;
          if (!cursor) return;
          entries.push([cursor.key, cursor.value]);
          cursor.continue();
        };
        tx.oncomplete = () => resolve(entries);
        tx.onerror = () => reject(tx.error);
      });
    } catch (e) {
      console.warn('The game starts from defaults: its stored files cannot be read (' + e.message + ')');
      return [];
    }
  }

  // Writes the entries into the game's file system under root. A bad entry
  // (an unsafe name, not bytes, a write that fails) is skipped with a
  // warning and stays in storage untouched; the rest are restored. Returns
  // the names written.
  function restore(fs, root, entries) {
    const written = [];
    for (const [name, bytes] of entries) {
      if (!isSafeName(name)) {
        console.warn('A stored file with a bad name was skipped: ' + JSON.stringify(String(name)));
        continue;
      }
      if (!(bytes instanceof Uint8Array)) {
        console.warn('A stored file that is not bytes was skipped: ' + name);
        continue;
      }
      try {
        const slash = name.lastIndexOf('/');
        if (slash > 0) fs.mkdirTree(root + '/' + name.slice(0, slash));
        fs.writeFile(root + '/' + name, bytes);
        written.push(name);
      } catch (e) {
        console.warn('A stored file could not be restored, skipped: ' + name + ' (' + (e && e.message || e) + ')');
      }
    }
    return written;
  }

  // Writes and removals in order: a later change of a file never lands
  // before an earlier one.
  let queue = Promise.resolve();
  function change(name, what, apply) {
    queue = queue.then(async () => {
      try {
        const d = await database();
        await new Promise((resolve, reject) => {
          const tx = d.transaction(STORE, 'readwrite');
          apply(tx.objectStore(STORE));
          tx.oncomplete = resolve;
          tx.onerror = () => reject(tx.error);
          tx.onabort = () => reject(tx.error || new Error('aborted'));
        });
      } catch (e) {
        console.error(`${name} not ${what} in the browser: ${e && e.message || e}`);
      }
    });
    return queue;
  }
  function save(name, bytes) {
    const copy = new Uint8Array(bytes);
    return change(name, 'kept', (store) => store.put(copy, name));
  }
  function forget(name) { return change(name, 'removed', (store) => store.delete(name)); }

  function flushed() { return queue; }

  return { isSafeName, loadAll, restore, save, forget, flushed };
})();

if (typeof module !== 'undefined') module.exports = PhoneCaseStorage;
