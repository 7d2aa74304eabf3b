// Loading the game where the player can see it: the page shows the game's
// name and a bar of the bytes loaded while the module, its data and its
// script download (all three at once, the module compiled as it streams in),
// and a plain message when that fails or the browser cannot run it. Also
// makes sure one tab of the game runs at a time, so two never write over
// each other's stored files.
'use strict';

const PhoneCaseLoader = (() => {
  // Written into the page by the build (tools/web/site.py): the content-hashed
  // name and the size of each file. Without it (the page served unbuilt) the
  // plain names are used and the bar counts what it can.
  const site = self.PHONECASE_SITE || { version: 'dev', files: {}, sizes: {} };
  const fileUrl = (name) => site.files[name] || name;
  const parts = ['phonecase.wasm', 'phonecase.data', 'phonecase.js'];

  const view = {
    box: document.getElementById('loading'),
    bar: document.getElementById('loading-bar'),
    text: document.getElementById('loading-text'),
  };
  const received = Object.fromEntries(parts.map((p) => [p, 0]));
  let stopped = false;

  function update() {
    if (stopped) return;
    const total = parts.reduce((n, p) => n + (site.sizes[p] || 0), 0);
    const done = parts.reduce((n, p) => n + received[p], 0);
    const share = total > 0 ? Math.min(1, done / total) : 0;
    view.bar.style.width = (100 * share).toFixed(1) + '%';
    view.text.textContent = total > 0
      ? `Loading… ${(done / 1048576).toFixed(1)} of ${(total / 1048576).toFixed(1)} MB`
      : 'Loading…';
  }

  // The loading page gives way to the game's first frame.
  function finish() {
    stopped = true;
    view.box.hidden = true;
  }

  // Replaces the bar with a message; the game does not start.
  function fail(message) {
    stopped = true;
    view.box.hidden = false;
    view.box.classList.add('failed');
    view.text.textContent = message;
  }

  // True when this tab may run the game: it then holds the origin's game
  // lock until it closes. Web Locks exist only on secure pages; on a plain
  // http address the tabs ask each other over a broadcast channel instead.
  function claimTab() {
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve) => {
        navigator.locks.request('phonecase-game', { ifAvailable: true }, (lock) => {
          resolve(!!lock);
          return lock ? new Promise(() => {}) : undefined;
        }).catch(() => resolve(true));
      });
    }
    if (!self.BroadcastChannel) return Promise.resolve(true);
    return new Promise((resolve) => {
      const channel = new BroadcastChannel('phonecase-game');
      let taken = false;
      channel.onmessage = (e) => { if (e.data === 'running') taken = true; };
      channel.postMessage('anyone running?');
      setTimeout(() => {
        if (taken) { channel.close(); return resolve(false); }
        channel.onmessage = (e) => { if (e.data === 'anyone running?') channel.postMessage('running'); };
        resolve(true);
      }, 250);
    });
  }

  // Errors the page words for the player: `plain` ones as they are, a
  // failed `download` with a word about the connection.
  function problem(message, kind) {
    const e = new Error(message);
    e[kind] = true;
    return e;
  }

  // A fetch whose bytes move the bar as they arrive; the body streams on.
  async function tracked(name) {
    let response;
    try {
      response = await fetch(fileUrl(name));
    } catch (e) {
      throw problem(`${name} could not be downloaded (${e.message})`, 'download');
    }
    if (!response.ok) throw problem(`${name} could not be downloaded (${response.status} ${response.statusText})`, 'download');
    if (!response.body) return response;
    const reader = response.body.getReader();
    const body = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) return controller.close();
        received[name] += value.byteLength;
        update();
        controller.enqueue(value);
      },
      cancel(reason) { return reader.cancel(reason); },
    });
    return new Response(body, { status: response.status, headers: response.headers });
  }

  function loadScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = fileUrl(name);
      script.onload = () => { received[name] = site.sizes[name] || 0; update(); resolve(); };
      script.onerror = () => reject(problem(`${name} could not be downloaded`, 'download'));
      document.head.appendChild(script);
    });
  }

  // Starts the game module with `module` as its Module object; resolves once
  // main() has run. Throws with a readable reason.
  async function run(module) {
    if (typeof WebAssembly !== 'object' || !WebAssembly.instantiate) {
      throw problem('This browser cannot run the game: it has no WebAssembly.', 'plain');
    }
    update();
    const wasm = tracked('phonecase.wasm');
    const data = tracked('phonecase.data').then((r) => r.arrayBuffer());
    const script = loadScript('phonecase.js');
    // Unhandled until awaited below: keep a rejection from being reported twice.
    wasm.catch(() => {});
    data.catch(() => {});
    const [dataBytes] = await Promise.all([data, script]);

    // A failure inside the module (a compile error, an abort) ends the wait too.
    let reject;
    const failed = new Promise((_, r) => { reject = r; });
    module.onAbort = (what) => reject(new Error(String(what)));
    module.locateFile = (path) => fileUrl(path);
    module.getPreloadedPackage = () => dataBytes;
    module.instantiateWasm = (imports, receive) => {
      wasm.then(async (response) => {
        if (WebAssembly.instantiateStreaming) {
          try {
            return await WebAssembly.instantiateStreaming(response, imports);
          } catch (e) {
            // A server that sends the wrong type: compile from the bytes.
            if (!(e instanceof TypeError) || response.bodyUsed) throw e;
          }
        }
        return WebAssembly.instantiate(await response.arrayBuffer(), imports);
      }).then((r) => receive(r.instance, r.module), (e) => reject(e));
      return {};
    };
    await Promise.race([self.createPhoneCase(module), failed]);
  }

  return { site, fileUrl, claimTab, run, finish, fail };
})();
