// The audio worklet's queue, run under node with the worklet globals
// stubbed: blocks play in order across render quanta, an empty queue plays
// silence, and more is asked for only while the queue is low.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

function loadProcessor(processorOptions) {
  let Processor = null;
  const sandbox = {
    AudioWorkletProcessor: class { constructor() { this.port = { postMessage: (m) => this.posted.push(m), onmessage: null }; this.posted = []; } },
    registerProcessor: (name, cls) => { Processor = cls; },
  };
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, '../../web/audio-worklet.js'), 'utf8'), sandbox);
  const p = new Processor({ processorOptions });
  return p;
}

const quantum = () => [[new Float32Array(128), new Float32Array(128)]];
const stereo = (frames, base) => Float32Array.from({ length: frames * 2 }, (_, i) => base + i);

test('blocks play in order across quanta, left and right apart', () => {
  const p = loadProcessor({ lowFrames: 0, requestFrames: 64 });
  p.port.onmessage({ data: stereo(100, 0) });
  p.port.onmessage({ data: stereo(100, 1000) });
  const first = quantum();
  p.process([], first);
  assert.deepStrictEqual([first[0][0][0], first[0][1][0], first[0][0][99], first[0][0][100]], [0, 1, 198, 1000]);
  const second = quantum();
  p.process([], second);
  // 72 frames were left of the second block, then silence.
  assert.strictEqual(second[0][0][0], 1000 + 2 * 28);
  assert.strictEqual(second[0][1][71], 1000 + 2 * 99 + 1);
  assert.strictEqual(second[0][0][72], 0);
});

test('asks for more only while the queue and the requests in flight are low', () => {
  const p = loadProcessor({ lowFrames: 250, requestFrames: 200 });
  p.process([], quantum());
  assert.deepStrictEqual(p.posted, [200]);  // empty: one request
  p.process([], quantum());
  assert.deepStrictEqual(p.posted, [200, 200]);  // 400 in flight now
  p.process([], quantum());
  assert.deepStrictEqual(p.posted, [200, 200]);
  p.port.onmessage({ data: stereo(200, 0) });
  p.port.onmessage({ data: stereo(200, 0) });
  p.process([], quantum());  // 272 queued after playing, nothing in flight
  assert.deepStrictEqual(p.posted, [200, 200]);
  p.process([], quantum());  // 144 left: below the low mark
  assert.deepStrictEqual(p.posted, [200, 200, 200]);
});
