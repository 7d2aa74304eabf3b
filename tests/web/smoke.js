// Browser smoke test of the web build in Debian's headless Chromium, driven
// by puppeteer-core:
//   1. the page loads and shows the game; a finger drags the spray bottle
//      over the case: the tool follows and the frame changes; a preference
//      set in the game survives a reload;
//   2. on a phone (390 x 844 at 3x, touch only), the emulated touchscreen's
//      finger washes, wipes and dries the case, lays the glue to completion
//      and sprays a colour that lands under it;
//   3. on the phone from a fresh profile, the
//      autoplay bot plays by finger (?autoplay&finger): consent, notice,
//      menu, case, loading and every stage of a decoration to the credited
//      coins, each paint stage painting under the finger; its touches reach
//      the game as touch pointer events on the canvas, through the page's own
//      listeners, and the coins are still there after a reload.
// Screenshots and the in-page frame times go to OUT_DIR.
//
//   node tests/web/smoke.js SITE_DIR OUT_DIR      (tools/web/test.sh runs it)
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [siteDir, outDir] = process.argv.slice(2);
const chromium = process.env.PHONECASE_CHROMIUM || '/usr/bin/chromium';
const root = path.resolve(__dirname, '..', '..');
// A phone-sized portrait screen at twice the density.
const viewport = { width: 405, height: 720, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// The phone a player holds for the decoration: touch only, 3x.
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const autoplayLimitMs = 10 * 60 * 1000;
// Canvas pixels a paint stage reveals at the least: a stroke over the case,
// not a stray stamp.
const paintedAtLeast = 20000;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'tools/web/serve.py'), '--root', siteDir, '--port', '0'],
      { env: { ...process.env, PHONECASE_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', (d) => {
      const m = /open (http:\/\/\S+)/.exec(String(d));
      if (m) resolve({ server, url: m[1] });
    });
  });
}

async function openGame(context, url, screen = viewport, beforeLoad = async () => {}) {
  const page = await context.newPage();
  await page.setViewport(screen);
  await beforeLoad(page);
  page.on('pageerror', (e) => { console.log('page error: ' + e.message); failures++; });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.phonecase && window.phonecase.ready, { timeout: 120000 });
  return page;
}

const command = (page, line) => page.evaluate((l) => window.phonecase.automation(l), line);

// Screen point (CSS pixels) of a world point: the camera keeps its 11.25 x 20
// unit view wholly on the screen, centred on the origin.
async function cssPointOf(page, worldXY) {
  return page.evaluate(([x, y]) => {
    const r = document.getElementById('game').getBoundingClientRect();
    const unit = Math.min(r.width / 11.25, r.height / 20);
    return { x: r.left + r.width / 2 + x * unit, y: r.top + r.height / 2 - y * unit };
  }, worldXY);
}

// Keeps the canvas's pixels now; later calls count the pixels that differ.
const keepFrame = (page) => page.evaluate(() => {
  const c = document.getElementById('game');
  window.keptFrame = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
});
const changedPixels = (page) => page.evaluate(() => {
  const c = document.getElementById('game');
  const now = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const was = window.keptFrame;
  if (!was || was.length !== now.length) return -1;
  let n = 0;
  for (let i = 0; i < now.length; i += 4) {
    if (now[i] !== was[i] || now[i + 1] !== was[i + 1] || now[i + 2] !== was[i + 2]) n++;
  }
  return n;
});

async function flushStorage(page) {
  await sleep(300);  // the frame that writes the file, then the mirror
  await page.evaluate(() => window.phonecase.storageFlushed());
}

async function dragAndReload(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, base + '?scene=GamePlayScene&automation');
  await sleep(1000);
  await page.screenshot({ path: path.join(outDir, 'web-start.png') });
  // A first start greets with the daily rewards; close them to reach the table.
  const rewards = 'DailyRewards/DailyRewardsCanvas';
  if ((await command(page, 'active ' + rewards)).value === true) {
    await command(page, `press ${rewards}/Box/CloseWindowBtn`);
    await page.waitForFunction((r) => window.phonecase.automation('active ' + r).value !== true, { timeout: 10000 }, rewards);
    await sleep(500);
  }

  // The bottle is held where its grip box is (around the nozzle's hit area).
  const body = await command(page, 'position SprayObj');
  const grip = await command(page, 'field SprayObj BoxCollider2D.offset');
  check(body.ok && grip.ok, 'the spray bottle is on the table');
  const from = await cssPointOf(page, [body.value[0] + grip.value[0], body.value[1] + grip.value[1]]);
  const to = await cssPointOf(page, [0, 0]);
  await keepFrame(page);
  await page.touchscreen.touchStart(from.x, from.y);
  await sleep(200);
  const steps = 24;
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    await sleep(30);
  }
  // Scrub across the case while the finger is down.
  for (let i = 0; i < 40; i++) {
    await page.touchscreen.touchMove(to.x + 60 * Math.sin(i / 3), to.y + 3 * i - 60);
    await sleep(30);
  }
  const held = await command(page, 'position SprayObj');
  await page.screenshot({ path: path.join(outDir, 'web-drag.png') });
  await page.touchscreen.touchEnd();
  const moved = held.ok && Math.hypot(held.value[0] - body.value[0], held.value[1] - body.value[1]);
  check(moved > 3, `the bottle follows the finger (moved ${Number(moved).toFixed(1)} units)`);
  const changed = await changedPixels(page);
  check(changed > 10000, `the frame changed under the drag (${changed} pixels)`);

  const present = await page.evaluate(() => [window.phonecase.presentTime(0.5), window.phonecase.presentTime(0.99)]);
  console.log(`     showing a frame: median ${present[0].toFixed(2)} ms, 99th percentile ${present[1].toFixed(2)} ms`);
  fs.writeFileSync(path.join(outDir, 'web-present-times.txt'),
    `showing a frame: median ${present[0].toFixed(2)} ms, 99th percentile ${present[1].toFixed(2)} ms\n`);

  // The phone turns: the canvas fills the new window at the device's
  // density, and the game draws at that size.
  await page.setViewport({ ...viewport, width: viewport.height, height: viewport.width });
  await sleep(500);
  const turned = await page.evaluate(() => {
    const c = document.getElementById('game');
    const r = c.getBoundingClientRect();
    return { width: c.width, height: c.height, css: Math.round(r.height) };
  });
  check(turned.height === 2 * turned.css && Math.abs(turned.width / turned.height - viewport.height / viewport.width) < 0.01,
    `the frame follows the turned screen (${turned.width} x ${turned.height})`);
  await page.screenshot({ path: path.join(outDir, 'web-landscape.png') });
  await page.setViewport(viewport);

  const set = await command(page, 'setpref SmokeTestProbe 4242');
  check(set.ok, 'a preference is stored');
  await flushStorage(page);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.phonecase && window.phonecase.ready, { timeout: 120000 });
  const kept = await command(page, 'pref SmokeTestProbe');
  check(kept.ok && kept.value.int === 4242, `the preference survives a reload (${JSON.stringify(kept.value)})`);
  await context.close();
}

// The emulated touchscreen itself (the browser's own touch events) on the
// phone: a finger washes, wipes and dries with the tools, lays the glue with
// the bottle until it completes and sprays a solid colour over the case.
async function realFingerPaints(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await openGame(context, base + '?scene=GamePlayScene&automation', phone);
  const value = async (line) => (await command(page, line)).value;
  const finger = page.touchscreen;
  let at = { x: 0, y: 0 };
  async function slideTo(to, step = 8) {
    const from = at;
    const n = Math.max(1, Math.ceil(Math.hypot(to.x - from.x, to.y - from.y) / step));
    for (let i = 1; i <= n; i++) {
      at = { x: from.x + (to.x - from.x) * i / n, y: from.y + (to.y - from.y) * i / n };
      await finger.touchMove(at.x, at.y);
      await sleep(16);
    }
  }
  // A UI element's place (screen pixels from the bottom left) in CSS pixels.
  const uiPoint = (p) => page.evaluate(([x, y]) => {
    const c = document.getElementById('game');
    const r = c.getBoundingClientRect();
    return { x: r.left + x * r.width / c.width, y: r.top + (c.height - y) * r.height / c.height };
  }, p);
  async function tap(pathName) {
    const p = await uiPoint(await value('position ' + pathName));
    await finger.touchStart(p.x, p.y);
    await sleep(80);
    await finger.touchEnd();
    await sleep(300);
  }
  // Mean colour of a square of the frame around a world point.
  const colourAt = async (world) => {
    const p = await cssPointOf(page, world);
    return page.evaluate(({ x, y }) => {
      const c = document.getElementById('game');
      const r = c.getBoundingClientRect();
      const px = Math.round((x - r.left) * c.width / r.width), py = Math.round((y - r.top) * c.height / r.height);
      const d = c.getContext('2d').getImageData(px - 20, py - 20, 40, 40).data;
      const sum = [0, 0, 0];
      for (let i = 0; i < d.length; i += 4) for (let k = 0; k < 3; k++) sum[k] += d[i + k];
      return sum.map((v) => v / (d.length / 4));
    }, p);
  };

  await sleep(1500);
  const rewards = 'DailyRewards/DailyRewardsCanvas';
  if ((await value('active ' + rewards)) === true) {
    await tap(`${rewards}/Box/CloseWindowBtn`);
    await sleep(800);
  }
  const water = 'CaseParent/CaseBody/Water';
  const centre = await value('position ' + water), size = await value(`field ${water} BoxCollider2D.size`);
  const box = { x: centre[0] - size[0] / 2, y: centre[1] - size[1] / 2, w: size[0], h: size[1] };

  // Picks the tool up by its picture and carries its hit area in and out of
  // the water box until the tool is sent off.
  async function scrub(tool, hit) {
    for (let i = 0; i < 60 && (await value('active ' + tool)) !== true; i++) await sleep(100);
    await sleep(1300);  // it slides in
    const p = await value('position ' + tool), grip = await value(`field ${tool} BoxCollider2D.offset`);
    at = await cssPointOf(page, [p[0] + grip[0], p[1] + grip[1]]);
    await finger.touchStart(at.x, at.y);
    await sleep(150);
    for (let pass = 0; pass < 40 && (await value(`field ${tool} DragObjects.check`)) !== true; pass++) {
      const y = box.y + box.h * (0.2 + 0.6 * (pass % 5) / 4);
      for (const x of [box.x + box.w * 0.6, box.x - 1]) {
        const h = await value(`position ${tool}/${hit}`);
        const from = await cssPointOf(page, [h[0], h[1]]), to = await cssPointOf(page, [x, y]);
        await slideTo({ x: at.x + to.x - from.x, y: at.y + to.y - from.y });
      }
    }
    await finger.touchEnd();
    check((await value(`field ${tool} DragObjects.check`)) === true, `a real finger finishes with the ${tool}`);
  }
  // Rows over the case with the finger down; the bottle follows it.
  async function sweep(rows, done = async () => false) {
    const top = box.y + box.h * 0.9, bottom = box.y + box.h * 0.1;
    at = await cssPointOf(page, [box.x + 0.4, top]);
    await finger.touchStart(at.x, at.y);
    await sleep(500);
    for (let r = 0; r <= rows && !(await done()); r++) {
      const y = top - (top - bottom) * r / rows;
      const xs = r % 2 ? [box.x + box.w - 0.4, box.x + 0.4] : [box.x + 0.4, box.x + box.w - 0.4];
      for (const x of xs) await slideTo(await cssPointOf(page, [x, y]), 10);
    }
    await finger.touchEnd();
  }

  await scrub('SprayObj', 'Sprayhit');
  await scrub('Towel', 'TowelHit');
  await sleep(2500);
  const glued = async () => (await value('field PhoneCaseManager PhoneCaseManagerScript.gluecheck')) === true;
  await sweep(14, glued);
  check(await glued(), 'the glue a real finger sprays lands and completes');
  await sleep(400);
  await page.screenshot({ path: path.join(outDir, 'web-finger-glue.png') });
  await scrub('HairDryer', 'DryerHit');
  await sleep(2500);
  await tap('Canvas/MainItemBar/SolidTab');
  await tap('Canvas/SolidScroller/Viewport/Content/Solid2');
  await sleep(1500);
  const spot = [box.x + box.w * 0.3, box.y + box.h * 0.25];
  const before = await colourAt(spot);
  await sweep(10);
  await sleep(500);
  const after = await colourAt(spot);
  const shift = Math.hypot(...after.map((v, k) => v - before[k]));
  check(shift > 40, `the colour a real finger sprays lands on the case (the colour under it moved by ${shift.toFixed(0)})`);
  await page.screenshot({ path: path.join(outDir, 'web-finger-colour.png') });
  await context.close();
}

// Every pointer that goes down on the page, by kind.
async function countPointers(page) {
  await page.evaluateOnNewDocument(() => {
    window.pointersDown = {};
    document.addEventListener('pointerdown', (e) => {
      window.pointersDown[e.pointerType] = (window.pointersDown[e.pointerType] || 0) + 1;
    }, true);
    document.addEventListener('mousedown', () => { window.pointersDown.mouseEvents = (window.pointersDown.mouseEvents || 0) + 1; }, true);
  });
}

// "autoplay painted: glue 1234, solid 5678, ..." as { glue: 1234, ... }.
function paintedStages(line) {
  const out = {};
  for (const m of (line || '').replace('autoplay painted:', '').matchAll(/(\w+) (\d+)/g)) out[m[1]] = +m[2];
  return out;
}

async function autoplayAndReload(browser, base) {
  const context = await browser.createBrowserContext();  // a fresh profile
  const started = Date.now();
  const page = await openGame(context, base + '?autoplay&finger&automation', phone, countPointers);
  await page.waitForFunction(() => window.phonecase.reports.some((r) => r.startsWith('autoplay:')),
    { timeout: autoplayLimitMs, polling: 1000 });
  const reports = await page.evaluate(() => window.phonecase.reports);
  const summary = reports.find((r) => r.startsWith('autoplay:'));
  const paintedLine = reports.find((r) => r.startsWith('autoplay painted:'));
  const times = reports.find((r) => r.startsWith('frame times'));
  console.log(`     ${summary} (${((Date.now() - started) / 1000).toFixed(0)} s from loading the page)`);
  console.log(`     ${paintedLine}`);
  if (times) {
    console.log(`     ${times}`);
    fs.writeFileSync(path.join(outDir, 'web-frame-times.txt'), `${summary}\n${paintedLine}\n${times}\n`);
  }
  const m = /\+(\d+) coins, balance (\d+)/.exec(summary || '');
  check(/decorated a case\b.* from the first screen back to the menu/.test(summary || '') && m && +m[1] > 0,
    'by finger the bot goes from the consent form through a whole decoration to credited coins and back to the menu');
  const painted = paintedStages(paintedLine);
  for (const stage of ['glue', 'solid', 'glitter', 'mixed']) {
    check(painted[stage] >= paintedAtLeast, `the ${stage} paints under the finger (${painted[stage] ?? 'no'} pixels)`);
  }
  const pointers = await page.evaluate(() => window.pointersDown);
  check(pointers.touch > 20 && Object.keys(pointers).every((k) => k === 'touch'),
    `only touches went down on the page (${JSON.stringify(pointers)})`);
  await sleep(500);
  await page.screenshot({ path: path.join(outDir, 'web-autoplay.png') });
  await flushStorage(page);

  await page.goto(base + '?automation', { waitUntil: 'load' });
  await page.waitForFunction(() => window.phonecase && window.phonecase.ready, { timeout: 120000 });
  const coins = await command(page, 'pref CoinsEarned');
  check(m && coins.ok && coins.value.int === +m[2], `the coins are still there after a reload (${coins.ok ? coins.value.int : coins.error})`);
  await sleep(1000);
  await page.screenshot({ path: path.join(outDir, 'web-after-reload.png') });
  await context.close();
}

(async () => {
  if (!siteDir || !outDir) throw new Error('usage: node smoke.js SITE_DIR OUT_DIR');
  fs.mkdirSync(outDir, { recursive: true });
  const { server, url } = await serve();
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // No sandbox: CI runs as root. Sound may start without a gesture.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    await dragAndReload(browser, url);
    await realFingerPaints(browser, url);
    await autoplayAndReload(browser, url);
  } finally {
    await browser.close();
    server.removeAllListeners('exit');
    server.kill();
  }
  console.log(failures ? `web smoke test: ${failures} failed` : 'web smoke test: all passed');
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.error('web smoke test: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
