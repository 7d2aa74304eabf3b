// The game's sound in the page. The mix is pulled from the game at the
// audio clock's pace: through an AudioWorklet where the page may have one
// (https, or http on this machine), otherwise through a script processor, so
// that sound plays on a plain-http address on the local network too.
// Browsers start sound only from a touch, a click or a key; start() is called
// from each, and a context the browser keeps suspended is resumed there.
// When sound truly cannot start, the player is told once, briefly.
'use strict';

const PhoneCaseSound = (() => {
  const kRate = 44100;
  const kLowFrames = 4096;
  const kRequestFrames = 1024;
  const kProcessorFrames = 2048;

  // Interleaved stereo frames into the two channels of an output buffer.
  function deinterleave(block, left, right) {
    for (let i = 0; i < left.length; ++i) {
      left[i] = block[2 * i];
      right[i] = block[2 * i + 1];
    }
  }

  function create({ pull, notice, workletUrl }) {
    let audio = null;
    let told = false;
    const state = { path: 'none', framesPulled: 0 };

    function say(message) {
      console.warn(message);
      if (told) return;
      told = true;
      notice(message);
    }

    function pulled(frames) {
      state.framesPulled += frames;
      return pull(frames);
    }

    function viaScriptProcessor() {
      const node = audio.createScriptProcessor(kProcessorFrames, 0, 2);
      node.onaudioprocess = (e) => {
        const out = e.outputBuffer;
        deinterleave(pulled(out.length), out.getChannelData(0), out.getChannelData(out.numberOfChannels > 1 ? 1 : 0));
      };
      node.connect(audio.destination);
      state.path = 'script-processor';
    }

    async function viaWorklet() {
      await audio.audioWorklet.addModule(workletUrl);
      const node = new AudioWorkletNode(audio, 'phonecase-audio', {
        numberOfInputs: 0, outputChannelCount: [2],
        processorOptions: { lowFrames: kLowFrames, requestFrames: kRequestFrames },
      });
      node.port.onmessage = (e) => {
        const block = pulled(e.data | 0);
        node.port.postMessage(block, [block.buffer]);
      };
      node.connect(audio.destination);
      state.path = 'worklet';
    }

    // After a gesture: a context that is still not running then will not run.
    function checkRunning() {
      setTimeout(() => {
        if (audio && audio.state !== 'running' && !document.hidden) say('Sound is off: this browser did not start it');
      }, 2000);
    }

    async function start() {
      if (audio) {
        if (audio.state === 'suspended' && !document.hidden) audio.resume().catch(() => {});
        return;
      }
      const Context = self.AudioContext || self.webkitAudioContext;
      if (!Context) return say('Sound is off: this browser has no Web Audio');
      try {
        audio = new Context({ sampleRate: kRate });
      } catch (e) {
        return say('Sound is off: ' + e.message);
      }
      // Still inside the gesture: some browsers allow the start only here.
      if (audio.state === 'suspended') audio.resume().catch(() => {});
      try {
        if (audio.audioWorklet && self.AudioWorkletNode) await viaWorklet();
        else viaScriptProcessor();
      } catch (e) {
        console.warn('The audio worklet did not start (' + e.message + '); playing through a script processor');
        try {
          viaScriptProcessor();
        } catch (e2) {
          return say('Sound is off: ' + e2.message);
        }
      }
      checkRunning();
    }

    // A hidden game is paused; so is its sound.
    function setHidden(hidden) {
      if (audio) (hidden ? audio.suspend() : audio.resume()).catch(() => {});
    }

    return { start, setHidden, state };
  }

  return { create, deinterleave };
})();

if (typeof module !== 'undefined') module.exports = PhoneCaseSound;
