// The page's restore of the stored data directory (web/storage.js), under
// node with a stand-in for the game's file system: every safe name is
// written back, sub-folders made first; a bad name, a value that is not
// bytes or a write that fails is skipped with a warning and the rest go on.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const storage = require('../../web/storage.js');

function fakeFs({ failOn } = {}) {
  const files = new Map();
  const dirs = new Set();
  return {
    files, dirs,
    mkdirTree(p) { dirs.add(p); },
    writeFile(p, bytes) {
      if (p === failOn) throw new Error('no space left');
      files.set(p, bytes);
    },
  };
}

function quietly(fn) {
  const warnings = [];
  const warn = console.warn;
  console.warn = (m) => warnings.push(m);
  try {
    return { result: fn(), warnings };
  } finally {
    console.warn = warn;
  }
}

const bytes = (t) => new TextEncoder().encode(t);

test('safe and unsafe names', () => {
  const cases = [
    ['prefs.txt', true], ['consent', true], ['gallery/case-1.png', true], ['prefs.txt.damaged-20270102-1', true],
    ['', false], ['.', false], ['..', false], ['../prefs.txt', false], ['/data/prefs.txt', false],
    ['gallery/', false], ['gallery//a.png', false], ['gallery/./a.png', false], ['a/../../b', false],
    ['a\\b', false], ['a\0b', false], [42, false], [null, false],
  ];
  for (const [name, safe] of cases) assert.strictEqual(storage.isSafeName(name), safe, JSON.stringify(name));
});

test('restores every good entry and skips each bad one with a warning', () => {
  const fs = fakeFs({ failOn: '/data/broken' });
  const entries = [
    ['prefs.txt', bytes('p')], ['../escape', bytes('x')], ['gallery/one/a.png', bytes('a')],
    ['review', 'text, not bytes'], ['broken', bytes('b')], ['/etc/passwd', bytes('x')], ['consent', bytes('c')],
  ];
  const { result, warnings } = quietly(() => storage.restore(fs, '/data', entries));
  assert.deepStrictEqual(result, ['prefs.txt', 'gallery/one/a.png', 'consent']);
  assert.deepStrictEqual([...fs.files.keys()], ['/data/prefs.txt', '/data/gallery/one/a.png', '/data/consent']);
  assert.ok(fs.dirs.has('/data/gallery/one'));
  assert.strictEqual(warnings.length, 4);
  assert.ok(warnings.some((w) => /bad name.*\.\.\/escape/.test(w)));
  assert.ok(warnings.some((w) => /not bytes.*review/.test(w)));
  assert.ok(warnings.some((w) => /broken.*no space left/.test(w)));
});
