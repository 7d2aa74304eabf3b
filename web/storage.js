// The game's files kept in the browser's persistent storage (IndexedDB):
// read once before the game starts, written whole after each change. Each
// write is one transaction, so a reload or a closed tab finds the old file or
// the new one, never a mix.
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

  // Every stored file as {name: Uint8Array}; empty when nothing is stored
  // or the storage cannot be used (the game then starts from defaults).
  async function loadAll() {
    try {
      const d = await database();
      return await new Promise((resolve, reject) => {
        const files = {};
        const tx = d.transaction(STORE, 'readonly');
        const req = tx.objectStore(STORE).openCursor();
        req.onsuccess = () => {
          const cursor = req.result;
          if (!cursor) return;
          if (cursor.value instanceof Uint8Array) files[cursor.key] = cursor.value;
          cursor.continue();
        };
        tx.oncomplete = () => resolve(files);
        tx.onerror = () => reject(tx.error);
      });
    } catch (e) {
      console.warn('Preferences start from defaults: ' + e.message);
      return {};
    }
  }

  // Writes in order: a later write of the same file never lands before an
  // earlier one.
  let queue = Promise.resolve();
  function save(name, bytes) {
    const copy = new Uint8Array(bytes);
    queue = queue.then(async () => {
      try {
        const d = await database();
        await new Promise((resolve, reject) => {
          const tx = d.transaction(STORE, 'readwrite');
          tx.objectStore(STORE).put(copy, name);
          tx.oncomplete = resolve;
          tx.onerror = () => reject(tx.error);
          tx.onabort = () => reject(tx.error || new Error('write aborted'));
        });
      } catch (e) {
        console.error('Preferences not kept in the browser: ' + e.message);
      }
    });
    return queue;
  }

  function flushed() { return queue; }

  return { loadAll, save, flushed };
})();
