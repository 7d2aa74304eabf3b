#!/bin/sh
# Runs the unit tests built for WebAssembly under node, each test binary
# once, skipping the tests listed in tools/web/node-skips.txt (with the
# reason printed).
#
#   tools/web/run-unit-tests.sh BUILD_DIR     (the emcmake build, build-web/cmake)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
skips="$here/node-skips.txt"

filter=$(grep -v '^#' "$skips" | awk 'NF {print $1}' | paste -sd: -)
echo "Skipped under node:"
grep -v '^#' "$skips" | awk 'NF {name=$1; $1=""; printf "  %-50s %s\n", name, $0}'

logs="$build/node-test-logs"
rm -rf "$logs" && mkdir -p "$logs"
ls "$build"/tests/*_tests.js >/dev/null 2>&1 || { echo "error: no test binaries in $build/tests" >&2; exit 1; }
# node 20 here must not use its own fetch for the module's files.
export PHONECASE_TEST_BIN="$build"
ls "$build"/tests/*_tests.js | xargs -P "$jobs" -I{} sh -c '
  name=$(basename "$1" .js)
  cd "$2"
  if node --no-experimental-fetch "$1" --gtest_filter="-$3" --gtest_brief=1 > "$4/$name.log" 2>&1; then
    echo "passed $name"; else echo "FAILED $name"; fi' _ {} "$build" "$filter" "$logs" | sort > "$logs/summary"
cat "$logs/summary"
passed=$(cat "$logs"/*.log | sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' | awk '{s+=$1} END {print s+0}')
failed=$(cat "$logs"/*.log | grep -c '^\[  FAILED  \] [A-Za-z]' || true)
echo "unit tests under node: $passed passed, $failed failed (logs in $logs)"
if grep -q '^FAILED' "$logs/summary"; then
  for f in $(grep '^FAILED' "$logs/summary" | cut -d' ' -f2); do echo "== $f"; grep -E '^\[  FAILED  \]|Failure|error|Aborted' "$logs/$f.log" | head -20; done
  exit 1
fi
