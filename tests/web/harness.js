// What the browser scripts share: the site served on a free local port.
'use strict';

const { spawn } = require('child_process');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');

// Serves siteDir with tools/web/serve.py; resolves to { server, url }.
function serve(siteDir) {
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

module.exports = { root, serve };
