#!/bin/sh
# make test-web: the unit tests built for WebAssembly run under node, the
# page script's own tests and the server's, then the browser checks in
# Debian's headless Chromium, driven by puppeteer-core from npm: the smoke
# test (tests/web/smoke.js) and the page as a phone meets it
# (tests/web/phone.js). Screenshots and load figures go to BUILD_DIR/test.
#
#   tools/web/test.sh [BUILD_DIR]     (default build-web; make web first)
set -eu
. "$(dirname "$0")/paths.sh"

# Chromium for the smoke test; npm only where node came without it.
extra=chromium
command -v npm >/dev/null 2>&1 || extra="$extra npm"
sh "$root/tools/install-deps.sh" $extra

export NODE_PATH=/usr/share/nodejs
echo "== building the unit tests for WebAssembly"
cmake --build "$build/cmake" -j "$jobs"
echo "== unit tests under node"
unit=0
JOBS=$jobs "$here/run-unit-tests.sh" "$build/cmake" || unit=1

echo "== page script tests under node"
node --test "$root"/tests/web/*.test.js || unit=1

echo "== web server tests"
timeout 120 python3 -m unittest discover -s "$root/tests/web" -p '*_test.py' || unit=1

echo "== browser smoke test"
node_dir="$build/node"
mkdir -p "$node_dir"
if ! cmp -s "$root/tests/web/package-lock.json" "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$node_dir/"
  (cd "$node_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
smoke=0
NODE_PATH="$node_dir/node_modules" node "$root/tests/web/smoke.js" "$build/site" "$build/test" || smoke=1

echo "== the page on a phone"
phone=0
NODE_PATH="$node_dir/node_modules" timeout 600 node "$root/tests/web/phone.js" "$build/site" "$build/test" || phone=1
[ $unit = 0 ] && [ $smoke = 0 ] && [ $phone = 0 ] ||
  { echo "test-web: failed (unit tests: $unit, smoke test: $smoke, phone checks: $phone)"; exit 1; }
echo "test-web: passed"
