// The page as a phone player meets it, in Debian's headless Chromium in a
// phone's emulation (390 x 844 at 3x, touch only):
//   - a cold load on a throttled 9 Mbit/s link: the loading page shows
//     100 ms after navigation, the module, data and script are small on the
//     wire, the first frame comes in time; a page that cannot load or a
//     browser without WebAssembly says so;
//   - the page keeps everything: the consent answer and the coins survive a
//     reload, a damaged store is kept aside, bad stored names are skipped;
//     a second tab is refused; a hidden page stops and resumes with focus;
//     log lines reach the console at their level;
//   - sound starts on the first touch on a secure page (audio worklet) and
//     on a plain-http network address (script processor);
//   - installable (no installability errors), and a reload with the server
//     gone still plays; a new build replaces the old one's cache.
// Screenshots and the load figures go to OUT_DIR.
//
//   node tests/web/phone.js SITE_DIR OUT_DIR      (tools/web/test.sh runs it)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { sleep, tally, check, serve, launch, phonePage, gameReady, command } = require('./harness');

const [siteDir, outDir] = process.argv.slice(2);
const kWireLimit = 1.4e6;
const kFirstFrameLimitMs = 3000;
// The link of the load check: 9 Mbit/s down, 40 ms round trip.
const kLink = { offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 3e6 / 8 };
// Host names that lead to this machine without being "localhost": a page
// there is not a secure context, as on a phone opening the LAN address.
const kLanHost = 'phone-lan.test';

const moduleFile = /phonecase\.[0-9a-f]{12}\.(wasm|data|js)$/;

// Mean brightness (0-255) of a PNG, decoded by the browser itself.
function brightness(page, png) {
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let sum = 0;
    for (let i = 0; i < px.length; i += 4) sum += (px[i] + px[i + 1] + px[i + 2]) / 3;
    return sum / (px.length / 4);
  }, png);
}

const loadingText = (page) => page.evaluate(() => {
  const box = document.getElementById('loading');
  return box && !box.hidden ? document.getElementById('loading-text').textContent : null;
});

async function coldLoad(browser, site) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', kLink);
  const urls = new Map();
  const wire = new Map();
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => wire.set(urls.get(e.requestId), e.encodedDataLength));
  // Counts the module's compiles from a stream (while it downloads).
  await page.evaluateOnNewDocument(() => {
    const streaming = WebAssembly.instantiateStreaming;
    window.streamedCompiles = 0;
    WebAssembly.instantiateStreaming = (...args) => { window.streamedCompiles++; return streaming.apply(WebAssembly, args); };
  });

  const navigation = page.goto(site.url + '?automation');
  await sleep(100);
  const early = await page.screenshot({ encoding: 'base64' });
  fs.writeFileSync(path.join(outDir, 'web-loading.png'), Buffer.from(early, 'base64'));
  const shownEarly = await loadingText(page);
  await navigation;
  await gameReady(page);
  await page.waitForFunction(() => window.phonecase.firstFrameMs > 0, { timeout: 60000 });
  const firstFrameMs = await page.evaluate(() => window.phonecase.firstFrameMs);
  await page.screenshot({ path: path.join(outDir, 'web-first-frame.png') });

  const light = await brightness(page, early);
  check(shownEarly !== null && /Loading/.test(shownEarly) && light > 60,
    `100 ms after navigation the loading page shows, not black (${JSON.stringify(shownEarly)}, brightness ${light.toFixed(0)})`);
  check(await page.evaluate(() => document.getElementById('loading').hidden), 'the loading page gives way to the game');

  let total = 0;
  const parts = [];
  for (const [url, bytes] of wire) {
    if (!moduleFile.test(url || '')) continue;
    total += bytes;
    parts.push(`${url.split('/').pop()} ${(bytes / 1e6).toFixed(3)} MB`);
  }
  check(parts.length === 3 && total <= kWireLimit,
    `module, data and script on the wire: ${(total / 1e6).toFixed(2)} MB (at most ${kWireLimit / 1e6}; ${parts.join(', ')})`);
  check(await page.evaluate(() => window.streamedCompiles) === 1, 'the module compiles as it streams in');
  check(firstFrameMs <= kFirstFrameLimitMs,
    `first frame ${(firstFrameMs / 1000).toFixed(2)} s after navigation on 9 Mbit/s (at most ${kFirstFrameLimitMs / 1000} s)`);
  fs.writeFileSync(path.join(outDir, 'web-load.txt'),
    `cold load on 9 Mbit/s, 40 ms: module, data and script ${(total / 1e6).toFixed(2)} MB on the wire; ` +
    `first frame ${(firstFrameMs / 1000).toFixed(2)} s\n${parts.join('\n')}\n`);
  await context.close();
}

async function loadFailures(browser, site) {
  let context = await browser.createBrowserContext();
  let page = await phonePage(context);
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(site.url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), { timeout: 20000 });
  const missing = await loadingText(page);
  check(/no WebAssembly/.test(missing || ''), `without WebAssembly the page says so (${JSON.stringify(missing)})`);
  await context.close();

  context = await browser.createBrowserContext();
  page = await phonePage(context);
  await page.setRequestInterception(true);
  page.on('request', (r) => (/\.wasm$/.test(r.url()) ? r.abort() : r.continue()));
  await page.goto(site.url, { waitUntil: 'load' });
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), { timeout: 20000 });
  const cut = await loadingText(page);
  check(/could not load/.test(cut || '') && /reload/.test(cut || ''), `a download that fails is told plainly (${JSON.stringify(cut)})`);
  await page.screenshot({ path: path.join(outDir, 'web-load-failed.png') });
  await context.close();
}

// The keys and values of the page's IndexedDB store.
const storedFiles = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const req = indexedDB.open('phonecase', 1);
  req.onupgradeneeded = () => req.result.createObjectStore('files');
  req.onerror = () => reject(req.error);
  req.onsuccess = () => {
    const out = {};
    const tx = req.result.transaction('files', 'readonly');
    const cursor = tx.objectStore('files').openCursor();
    cursor.onsuccess = () => {
      const c = cursor.result;
      if (!c) return;
      out[c.key] = c.value instanceof Uint8Array ? new TextDecoder('latin1').decode(c.value) : c.value;
      c.continue();
    };
    tx.oncomplete = () => { req.result.close(); resolve(out); };
  };
}));

async function flushStorage(page) {
  await sleep(300);  // the frame that writes the file, then the mirror
  await page.evaluate(() => window.phonecase.storageFlushed());
}

// A finger on the consent form's "Consent" button, found by its blue.
async function consentByFinger(page) {
  const at = await page.evaluate(() => {
    const c = document.getElementById('game');
    const px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0, sx = 0, sy = 0;
    for (let i = 0; i < px.length; i += 16) {
      const r = px[i], g = px[i + 1], b = px[i + 2];
      if (r < 60 && g > 90 && g < 150 && b > 200) { n++; sx += (i / 4) % c.width; sy += Math.floor(i / 4 / c.width); }
    }
    if (!n) return null;
    const rect = c.getBoundingClientRect();
    return { x: rect.left + (sx / n) * rect.width / c.width, y: rect.top + (sy / n) * rect.height / c.height };
  });
  if (!at) return false;
  await page.touchscreen.tap(at.x, at.y);
  return true;
}

const gameLog = async (page) => ((await command(page, 'log')).value || []).map((l) => l.text);

async function keepsEverything(browser, site) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(site.url + '?automation', { waitUntil: 'load' });
  await gameReady(page);
  await page.waitForFunction(() => true, {});
  const formShown = () => page.consoleLines.some((l) => /Consent form shown/.test(l.text));
  for (let i = 0; i < 100 && !formShown(); i++) await sleep(100);
  check(formShown(), 'a fresh profile is asked for consent');
  await sleep(500);
  check(await consentByFinger(page), 'the consent button is on screen');
  for (let i = 0; i < 50 && !(await storedFiles(page)).consent; i++) await sleep(100);
  const answered = await storedFiles(page);
  check(typeof answered.consent === 'string', `the consent answer is kept in the browser (${Object.keys(answered).join(', ')})`);

  check((await command(page, 'setpref CoinsEarned 777')).ok, 'coins are stored');
  await flushStorage(page);
  page.consoleLines.length = 0;
  await page.reload({ waitUntil: 'load' });
  await gameReady(page);
  await sleep(4000);
  check(!formShown(), 'after a reload the consent form is not asked again');
  const coins = await command(page, 'pref CoinsEarned');
  check(coins.ok && coins.value.int === 777, `the coins survive the reload (${JSON.stringify(coins.value)})`);

  // Log lines at their level: information as information, never as warnings.
  const infos = page.consoleLines.filter((l) => l.text.startsWith('[info] '));
  check(infos.length > 0 && infos.every((l) => l.type === 'info'),
    `information lines reach the console as information (${infos.length}, types ${[...new Set(infos.map((l) => l.type))]})`);

  // A second tab of the same origin does not run.
  const second = await phonePage(context);
  await second.goto(site.url + '?automation', { waitUntil: 'load' });
  await second.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), { timeout: 20000 });
  const refused = await loadingText(second);
  await sleep(1000);
  const secondRan = await second.evaluate(() => !!(window.phonecase && window.phonecase.ready));
  check(refused === 'The game is already open in another tab' && !secondRan,
    `a second tab is refused and does not run (${JSON.stringify(refused)})`);
  await second.screenshot({ path: path.join(outDir, 'web-second-tab.png') });
  await second.close();

  // Hidden: focus lost, paused, no frames; shown: resumed with focus.
  await page.bringToFront();
  await gameLog(page);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hiddenAt = await page.evaluate(() => window.phonecase.frameCount());
  await sleep(600);
  const hiddenLater = await page.evaluate(() => window.phonecase.frameCount());
  const whileHidden = await gameLog(page);
  await setHidden(false);
  await sleep(600);
  const shownLater = await page.evaluate(() => window.phonecase.frameCount());
  const afterShown = await gameLog(page);
  check(hiddenLater === hiddenAt && shownLater > hiddenLater,
    `a hidden page steps no frame and steps again when shown (${hiddenAt}, ${hiddenLater}, ${shownLater})`);
  check(whileHidden.includes('Application lost focus') && afterShown.includes('Application is in focus'),
    'the game loses focus when hidden and gains it when shown');
  await context.close();
}

async function damagedAndBadNames(browser, site) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  // Any page of the origin reaches its IndexedDB.
  await page.goto(site.url + 'manifest.webmanifest');
  await page.evaluate(() => new Promise((resolve, reject) => {
    const req = indexedDB.open('phonecase', 1);
    req.onupgradeneeded = () => req.result.createObjectStore('files');
    req.onerror = () => reject(req.error);
    req.onsuccess = () => {
      const tx = req.result.transaction('files', 'readwrite');
      const store = tx.objectStore('files');
      const bytes = (t) => new TextEncoder().encode(t);
      store.put(bytes('not a preference file\n'), 'prefs.txt');
      store.put(bytes('a picture'), 'gallery/kept.png');
      for (const bad of ['', '.', '..', '../outside', '/absolute', 'gallery//double', 'gallery/../../up', 'back\\slash']) {
        store.put(bytes('bad'), bad);
      }
      store.put('text, not bytes', 'notbytes');
      tx.oncomplete = () => { req.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }));
  await page.goto(site.url + '?automation', { waitUntil: 'load' });
  await gameReady(page);
  // The store is read when the game first asks it for a value.
  check((await command(page, 'pref CoinsEarned')).ok, 'the game reads its store');
  await flushStorage(page);
  let stored = {};
  const asideName = () => Object.keys(stored).find((k) => k.startsWith('prefs.txt.damaged-'));
  for (let i = 0; i < 50 && !asideName(); i++) {
    stored = await storedFiles(page);
    if (!asideName()) await sleep(100);
  }
  const aside = asideName();
  check(aside && stored[aside] === 'not a preference file\n', `a damaged store's kept-aside copy is kept in the browser (${aside})`);
  const restored = await page.evaluate(() => {
    try { return new TextDecoder().decode(window.phonecase.module.FS.readFile('/data/gallery/kept.png')); } catch (e) { return null; }
  });
  check(restored === 'a picture', 'a file in a sub-folder is restored before the game starts');
  const skipped = page.consoleLines.filter((l) => l.type === 'warn' && /skipped/.test(l.text)).length;
  check(skipped === 9, `each bad stored entry is skipped with a warning (${skipped} of 9)`);
  const damagedWarning = page.consoleLines.find((l) => /is damaged/.test(l.text));
  check(damagedWarning && damagedWarning.type === 'warn', 'the engine\'s warning reaches the console as a warning');
  const status = await page.evaluate(() => document.getElementById('status').textContent);
  check(!/could not start/.test(status) && page.errors.length === 0, 'the game starts all the same');
  await context.close();
}

async function soundStarts(browser, url, expected) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.goto(url, { waitUntil: 'load' });
  await gameReady(page);
  const secure = await page.evaluate(() => window.isSecureContext);
  await page.touchscreen.tap(20, 20);
  await page.waitForFunction(() => window.phonecase.sound.framesPulled > 4096, { timeout: 10000 }).catch(() => {});
  const sound = await page.evaluate(() => ({ ...window.phonecase.sound }));
  check(sound.path === expected && sound.framesPulled > 4096,
    `on a ${secure ? 'secure' : 'plain-http'} page the first touch starts sound through the ${expected} ` +
    `(${sound.path}, ${sound.framesPulled} frames mixed)`);
  if (!secure) {
    // No Web Locks here: the tabs ask each other.
    const second = await phonePage(context);
    await second.goto(url, { waitUntil: 'load' });
    await second.waitForFunction(() => document.getElementById('loading').classList.contains('failed'), { timeout: 20000 })
      .catch(() => {});
    check(await loadingText(second) === 'The game is already open in another tab',
      'on a plain-http page too a second tab is refused');
  }
  await context.close();
}

async function soundCannotStart(browser, site) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.evaluateOnNewDocument(() => { delete window.AudioContext; delete window.webkitAudioContext; });
  await page.goto(site.url + '?automation', { waitUntil: 'load' });
  await gameReady(page);
  const notice = () => page.evaluate(() => {
    const n = document.getElementById('notice');
    return n.hidden ? null : n.textContent;
  });
  await page.touchscreen.tap(20, 20);
  await sleep(200);
  const said = await notice();
  await page.screenshot({ path: path.join(outDir, 'web-no-sound.png') });
  await sleep(4500);
  const gone = await notice();
  await page.touchscreen.tap(20, 20);
  await sleep(200);
  const again = await notice();
  check(/^Sound is off/.test(said || '') && gone === null && again === null,
    `sound that cannot start is told once, briefly (${JSON.stringify(said)})`);
  await context.close();
}

// Copies the site so that the check can rebuild and stop its own server.
function siteCopy() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'phonecase-site-'));
  fs.cpSync(siteDir, dir, { recursive: true });
  return dir;
}

async function installableAndOffline(browser) {
  const dir = siteCopy();
  let site = await serve(dir);
  // Not a private window: Chromium offers no install there.
  const page = await phonePage(browser.defaultBrowserContext());
  try {
    await page.goto(site.url + '?automation', { waitUntil: 'load' });
    await gameReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: 20000 });
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `installable (${JSON.stringify(installabilityErrors)})`);
    const manifest = await cdp.send('Page.getAppManifest');
    check(manifest.errors.length === 0, `the manifest reads without errors (${JSON.stringify(manifest.errors)})`);

    site.stop();
    await page.reload({ waitUntil: 'load' });
    await gameReady(page, 60000);
    const before = await page.evaluate(() => window.phonecase.frameCount());
    await sleep(1000);
    const after = await page.evaluate(() => window.phonecase.frameCount());
    check(after > before, `with the server gone a reload still plays (${before} -> ${after} frames)`);
    await page.screenshot({ path: path.join(outDir, 'web-offline.png') });

    // A new build: another worker version and page; the next visit installs
    // it, and its cache replaces the old one.
    const worker = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
    const oldVersion = /const VERSION = "([^"]+)"/.exec(worker)[1];
    fs.writeFileSync(path.join(dir, 'sw.js'), worker.replace(oldVersion, 'next' + oldVersion.slice(4)));
    for (const f of ['sw.js.gz', 'sw.js.br', 'index.html.gz', 'index.html.br']) fs.rmSync(path.join(dir, f), { force: true });
    fs.writeFileSync(path.join(dir, 'index.html'),
      fs.readFileSync(path.join(dir, 'index.html'), 'utf8').replace('<title>', '<meta name="build" content="next"><title>'));
    site = await serve(dir, ['--port', String(site.port)]);
    await page.goto(site.url + '?automation', { waitUntil: 'load' });
    await gameReady(page);
    await page.waitForFunction(async (v) => (await caches.keys()).join() === 'phonecase-next' + v.slice(4),
      { timeout: 20000, polling: 200 }, oldVersion).catch(() => {});
    const cachesNow = await page.evaluate(() => caches.keys());
    check(cachesNow.length === 1 && cachesNow[0] === 'phonecase-next' + oldVersion.slice(4),
      `a new build's worker replaces the old cache on the next visit (${cachesNow.join(', ')})`);
    site.stop();
    await page.reload({ waitUntil: 'load' });
    await gameReady(page, 60000);
    const build = await page.evaluate(() => document.querySelector('meta[name=build]')?.content);
    check(build === 'next', 'offline, the new build is the one that plays');
  } finally {
    site.stop();
    await page.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

(async () => {
  if (!siteDir || !outDir) throw new Error('usage: node phone.js SITE_DIR OUT_DIR');
  fs.mkdirSync(outDir, { recursive: true });
  const site = await serve(siteDir);
  const browser = await launch([`--host-resolver-rules=MAP ${kLanHost} 127.0.0.1`]);
  try {
    await coldLoad(browser, site);
    await loadFailures(browser, site);
    await keepsEverything(browser, site);
    await damagedAndBadNames(browser, site);
    await soundStarts(browser, site.url + '?automation', 'worklet');
    await soundStarts(browser, `http://${kLanHost}:${site.port}/?automation`, 'script-processor');
    await soundCannotStart(browser, site);
    await installableAndOffline(browser);
  } finally {
    await browser.close();
    site.stop();
  }
  console.log(tally.failures ? `web phone checks: ${tally.failures} failed` : 'web phone checks: all passed');
  process.exit(tally.failures ? 1 : 0);
})().catch((e) => {
  console.error('web phone checks: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
