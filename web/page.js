// The page around the game: sizes the canvas to the window and the device's
// pixel ratio, passes pointer events (mouse and every finger), keys, focus,
// visibility and size changes to the module, shows its frames, plays its
// audio (sound.js) and keeps its data directory in IndexedDB (storage.js).
// loader.js shows the loading and starts the module.
'use strict';

(async () => {
  const canvas = document.getElementById('game');
  const status = document.getElementById('status');
  const context = canvas.getContext('2d', { alpha: false });
  const reports = [];
  window.phonecase = { reports, ready: false };

  // A short line over the game that goes by itself (sound that cannot start).
  const noticeBox = document.getElementById('notice');
  function notice(text) {
    noticeBox.textContent = text;
    noticeBox.hidden = false;
    setTimeout(() => { noticeBox.hidden = true; }, 4000);
  }

  function report(line) {
    reports.push(line);
    console.info(line);
    status.textContent = reports.slice(-3).join('\n');
  }

  // Only these options may come from the address; each is checked again by
  // the game's own option parser.
  function optionsFromAddress() {
    const params = new URLSearchParams(location.search);
    const args = [];
    for (const flag of ['autoplay', 'finger', 'offline', 'automation']) if (params.has(flag)) args.push('--' + flag);
    for (const key of ['scene', 'case', 'seed', 'ads', 'clock']) {
      const v = params.get(key);
      if (v !== null && v !== '') args.push('--' + key, v);
    }
    return args;
  }

  function deviceSize() {
    const ratio = window.devicePixelRatio || 1;
    const rect = canvas.getBoundingClientRect();
    return { width: Math.max(16, Math.round(rect.width * ratio)), height: Math.max(16, Math.round(rect.height * ratio)), ratio };
  }

  // One tab of the game per origin: a second one would write over the
  // first one's coins.
  if (!await PhoneCaseLoader.claimTab()) {
    PhoneCaseLoader.fail('The game is already open in another tab');
    window.phonecase.refused = true;
    return;
  }
  if ('serviceWorker' in navigator && PhoneCaseLoader.site.version !== 'dev') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Offline play is not set up: ' + e.message));
  }

  const stored = await PhoneCaseStorage.loadAll();
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

  const size = deviceSize();
  canvas.width = size.width;
  canvas.height = size.height;

  let module = null;
  let shown = false;
  const page = {
    present(ptr, width, height) {
      if (!shown) {
        shown = true;
        window.phonecase.firstFrameMs = performance.now();
        PhoneCaseLoader.finish();
      }
      if (canvas.width !== width || canvas.height !== height) { canvas.width = width; canvas.height = height; }
      const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, ptr, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
    },
    openUrl(url) {
      const w = window.open(url, '_blank');
      if (w) w.opener = null;
      return !!w;
    },
    vibrate(ms) { if (navigator.vibrate) navigator.vibrate(ms); },
    persist(name, bytes) { PhoneCaseStorage.save(name, bytes); },
    forget(name) { PhoneCaseStorage.forget(name); },
    report,
    // The bot's finger (?autoplay&finger), in canvas pixels from the top
    // left: a touch pointer event on the canvas, taken by the same listeners
    // as a real finger (pointer ids of their own, far from the browser's).
    touch(finger, phase, x, y) {
      const rect = canvas.getBoundingClientRect();
      const type = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel'][phase];
      canvas.dispatchEvent(new PointerEvent(type, {
        pointerId: 1000 + finger, pointerType: 'touch', isPrimary: finger === 0,
        bubbles: true, cancelable: true, button: phase === 1 ? -1 : 0, buttons: phase === 0 || phase === 1 ? 1 : 0,
        clientX: rect.left + x * rect.width / canvas.width, clientY: rect.top + y * rect.height / canvas.height,
      }));
    },
  };

  // The module object passed in is the one the game runs with; main() can
  // present before the promise below settles.
  module = {
    canvas,
    page,
    arguments: [...optionsFromAddress(), String(size.width), String(size.height), String(size.ratio)],
    preRun: [() => {
      module.FS.mkdirTree('/data');
      module.FS.mkdirTree('/tmp/fontconfig');
      PhoneCaseStorage.restore(module.FS, '/data', stored);
    }],
    // The game's log lines reach the console at their own level; what is
    // left on stdout and stderr is the bot's summary and start-up refusals.
    print: (text) => console.info(text),
    printErr: (text) => console.error(text),
  };
  try {
    await PhoneCaseLoader.run(module);
  } catch (e) {
    const reason = e && e.message ? e.message : String(e);
    PhoneCaseLoader.fail(e && e.plain ? reason
      : e && e.download ? 'The game could not load: ' + reason + '. Check the connection, then reload the page.'
        : 'The game could not start: ' + reason + '. Reload the page to try again.');
    console.error('The game could not start: ' + reason);
    return;
  }

  // Calls fn with a NUL-terminated UTF-8 copy of text in the module's memory.
  function withCString(text, fn) {
    const bytes = new TextEncoder().encode(text + '\0');
    const ptr = module._malloc(bytes.length);
    try {
      module.HEAPU8.set(bytes, ptr);
      return fn(ptr);
    } finally {
      module._free(ptr);
    }
  }

  // --- Size and orientation.
  // The screen's insets (notch, rounded corners, system bars) as the browser
  // reports them to a page that covers the whole viewport.
  const insetProbe = document.createElement('div');
  insetProbe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.body.appendChild(insetProbe);
  function insets() {
    const style = getComputedStyle(insetProbe);
    const px = (v) => parseFloat(v) || 0;
    return { left: px(style.paddingLeft), top: px(style.paddingTop), right: px(style.paddingRight), bottom: px(style.paddingBottom) };
  }

  function resized() {
    const s = deviceSize();
    module._phonecase_resize(s.width, s.height, s.ratio);
    const rect = canvas.getBoundingClientRect();
    const k = rect.width > 0 ? s.width / rect.width : s.ratio;
    const i = insets();
    module._phonecase_safe_area(i.left * k, i.top * k, i.right * k, i.bottom * k);
  }
  new ResizeObserver(resized).observe(canvas);
  window.addEventListener('orientationchange', resized);
  if (window.matchMedia) matchMedia('(resolution: 1dppx)').addEventListener?.('change', resized);

  // --- Pointers: the mouse, and each finger or pen as a touch of its own.
  const Phase = { down: 0, move: 1, up: 2, cancel: 3 };
  const engineButton = [0, 2, 1];  // the browser's left, middle, right
  function pointer(e, phase) {
    const rect = canvas.getBoundingClientRect();
    const x = (e.clientX - rect.left) * (canvas.width / rect.width);
    const y = (e.clientY - rect.top) * (canvas.height / rect.height);
    const mouse = e.pointerType === 'mouse';
    const button = phase === Phase.move ? -1 : (engineButton[e.button] ?? -1);
    module._phonecase_pointer(e.pointerId, mouse ? 1 : 0, button, phase, x, y);
  }
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    // Only a live pointer can be captured (not the bot's dispatched finger).
    try { canvas.setPointerCapture?.(e.pointerId); } catch (_) { /* nothing to capture */ }
    startAudio();
    pointer(e, Phase.down);
  });
  canvas.addEventListener('pointermove', (e) => {
    // A finger moves only while it touches; the mouse moves over the canvas too.
    // A dispatched event (the bot's finger) has no coalesced list: itself.
    const coalesced = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
    for (const c of (coalesced.length ? coalesced : [e])) pointer(c, Phase.move);
  });
  canvas.addEventListener('pointerup', (e) => pointer(e, Phase.up));
  canvas.addEventListener('pointercancel', (e) => pointer(e, Phase.cancel));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // --- Keys: Escape is the back key; F2 switches the internet, F3 the ad answer.
  const keyNames = { Escape: 'Escape', Enter: 'Return', ' ': 'Space', Backspace: 'Backspace', Tab: 'Tab',
    ArrowLeft: 'LeftArrow', ArrowRight: 'RightArrow', ArrowUp: 'UpArrow', ArrowDown: 'DownArrow',
    F1: 'F1', F2: 'F2', F3: 'F3', F4: 'F4' };
  function key(e, down) {
    const name = keyNames[e.key];
    if (!name || e.repeat) return;
    e.preventDefault();
    withCString(name, (ptr) => module._phonecase_key(ptr, down ? 1 : 0));
  }
  window.addEventListener('keydown', (e) => key(e, true));
  window.addEventListener('keyup', (e) => key(e, false));

  // --- Focus and visibility.
  document.addEventListener('visibilitychange', () => {
    module._phonecase_visibility(document.hidden ? 0 : 1);
    sound.setHidden(document.hidden);
  });
  window.addEventListener('blur', () => module._phonecase_focus(0));
  window.addEventListener('focus', () => module._phonecase_focus(1));

  // --- Audio: the mix pulled from the game; started by the first gesture.
  function pullAudio(frames) {
    const ptr = module._phonecase_mix_audio(frames);
    return ptr ? module.HEAPF32.slice(ptr >> 2, (ptr >> 2) + frames * 2) : new Float32Array(frames * 2);
  }
  const sound = PhoneCaseSound.create({ pull: pullAudio, notice, workletUrl: PhoneCaseLoader.fileUrl('audio-worklet.js') });
  function startAudio() { sound.start(); }
  for (const type of ['pointerup', 'touchend', 'keydown']) window.addEventListener(type, startAudio, true);

  Object.assign(window.phonecase, {
    module,
    ready: true,
    frameTime: (p) => module._phonecase_frame_time(p),
    presentTime: (p) => module._phonecase_present_time(p),
    clearFrameTimes: () => module._phonecase_clear_frame_times(),
    storageFlushed: () => PhoneCaseStorage.flushed(),
    frameCount: () => module._phonecase_frame_count(),
    sound: sound.state,
    // With ?automation in the address: one command, its answer parsed.
    automation(line) {
      const answer = withCString(line, (ptr) => module._phonecase_automation(ptr));
      return answer ? JSON.parse(module.UTF8ToString(answer)) : { ok: false, error: 'automation is off (add ?automation)' };
    },
  });
})();
