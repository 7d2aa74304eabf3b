// What the browser checks share: the site served by tools/web/serve.py on a
// free port, Debian's headless Chromium, a page in the phone's emulation
// (390 x 844 CSS pixels at 3x, touch only) that records its console, and a
// tally of checks.
'use strict';

const { spawn } = require('child_process');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const chromium = process.env.PHONECASE_CHROMIUM || '/usr/bin/chromium';
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/120.0 Mobile Safari/537.36';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const tally = { failures: 0 };
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) tally.failures++;
  return ok;
}

// The site on 127.0.0.1 at a free port; resolves once it listens.
function serve(siteDir, extra = []) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(root, 'tools/web/serve.py'), '--root', siteDir, '--port', '0', ...extra],
      { env: { ...process.env, PHONECASE_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
    const stopped = (code) => reject(new Error(`the server stopped (${code})`));
    server.on('error', reject);
    server.on('exit', stopped);
    server.stdout.on('data', (d) => {
      const m = /open (https?:\/\/\S+)/.exec(String(d));
      if (!m) return;
      resolve({
        url: m[1],
        port: +new URL(m[1]).port,
        stop() { server.removeListener('exit', stopped); server.kill(); },
      });
    });
  });
}

function launch(args = []) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // No sandbox: CI runs as root.
    args: ['--no-sandbox', '--disable-dev-shm-usage', ...args],
  });
}

// A page in the phone's emulation; page.consoleLines collects
// {type, text} of every console message, page.errors the script errors.
async function phonePage(context) {
  const page = await context.newPage();
  await page.setUserAgent(phoneAgent);
  await page.setViewport(phone);
  page.consoleLines = [];
  page.errors = [];
  page.on('console', (m) => page.consoleLines.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => page.errors.push(e.message));
  return page;
}

const gameReady = (page, timeout = 120000) =>
  page.waitForFunction(() => window.phonecase && window.phonecase.ready, { timeout });

const command = (page, line) => page.evaluate((l) => window.phonecase.automation(l), line);

module.exports = { root, phone, sleep, tally, check, serve, launch, phonePage, gameReady, command };
