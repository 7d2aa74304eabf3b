// The bot's whole route (?autoplay) in Debian's headless Chromium on a phone
// screen of 1170 x 2080 pixels (585 x 1040 CSS pixels at twice the density),
// then the page's frame times: median and 99th percentile.
//
//   NODE_PATH=build-web/node/node_modules node tests/web/frame-times.js SITE_DIR [WIDTHxHEIGHT]
// (make test-web installs puppeteer-core into build-web/node first.)
'use strict';

const { serve, launch } = require('./harness');

const [siteDir, size = '1170x2080'] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);

(async () => {
  if (!siteDir || !(width > 0 && height > 0)) throw new Error('usage: node frame-times.js SITE_DIR [WIDTHxHEIGHT]');
  const site = await serve(siteDir);
  const browser = await launch(['--autoplay-policy=no-user-gesture-required']);
  try {
    const page = await browser.newPage();
    // The screen in device pixels: half of it in CSS pixels at twice the density.
    await page.setViewport({ width: width / 2, height: height / 2, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(site.url + '?autoplay', { waitUntil: 'load' });
    await page.waitForFunction(() => window.phonecase && window.phonecase.reports.some((r) => r.startsWith('frame times')),
      { timeout: 10 * 60 * 1000, polling: 1000 });
    const reports = await page.evaluate(() => window.phonecase.reports);
    for (const r of reports.filter((r) => r.startsWith('autoplay:') || r.startsWith('frame times'))) console.log(r);
  } finally {
    await browser.close();
    site.stop();
  }
})().catch((e) => {
  console.error('frame-times: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
