// Plays the game's mix: a queue of interleaved stereo blocks that the page
// mixes on request. Asks for more whenever less than `low` frames are queued,
// so the game's mixer is pulled at the pace of the audio clock; runs out
// into silence rather than stalling.
'use strict';

class PhoneCaseAudio extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const o = (options && options.processorOptions) || {};
    this.low = o.lowFrames || 2048;
    this.request = o.requestFrames || 1024;
    this.blocks = [];
    this.offset = 0;      // frames of blocks[0] already played
    this.queued = 0;      // frames queued, counting the part already played
    this.asked = 0;       // frames asked for and not yet received
    this.port.onmessage = (e) => {
      const block = e.data;
      this.asked = Math.max(0, this.asked - block.length / 2);
      if (block.length) { this.blocks.push(block); this.queued += block.length / 2; }
    };
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const left = out[0], right = out[1] || out[0];
    let i = 0;
    while (i < left.length && this.blocks.length) {
      const block = this.blocks[0];
      const frames = block.length / 2;
      const n = Math.min(left.length - i, frames - this.offset);
      for (let k = 0; k < n; ++k) {
        left[i + k] = block[2 * (this.offset + k)];
        right[i + k] = block[2 * (this.offset + k) + 1];
      }
      i += n;
      this.offset += n;
      this.queued -= n;
      if (this.offset === frames) { this.blocks.shift(); this.offset = 0; }
    }
    for (; i < left.length; ++i) { left[i] = 0; right[i] = 0; }
    if (this.queued + this.asked < this.low) {
      this.asked += this.request;
      this.port.postMessage(this.request);
    }
    return true;
  }
}

registerProcessor('phonecase-audio', PhoneCaseAudio);
