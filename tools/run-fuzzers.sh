#!/bin/sh
# Runs each libFuzzer harness of a fuzz build for a set time, starting from
# the seed corpus in the tree, and prints one line of figures per harness.
#   tools/run-fuzzers.sh BUILD_DIR SECONDS [NAME...]
# New inputs go to BUILD_DIR/corpus/NAME (the tree's seeds are only read);
# a crash is written to BUILD_DIR/artifacts/ and ends the run with exit code 1.
# Copy such an input into fuzz/corpus/NAME/ to keep it as a test.
set -eu
build=$1
seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
names=${*:-$(cd "$root/fuzz/corpus" && ls)}
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp"
mkdir -p "$build/artifacts"
status=0
printf '%-12s %8s %12s %8s  %s\n' harness seconds executions corpus result
for name in $names; do
    bin="$build/fuzz/fuzz_$name"
    [ -x "$bin" ] || { echo "no harness $bin"; status=1; continue; }
    work="$build/corpus/$name"
    mkdir -p "$work"
    # Harnesses that lay out text reach fontconfig, whose one lasting
    # configuration is suppressed by function name: that needs full stacks.
    case $name in automation) asan=fast_unwind_on_malloc=0 ;; *) asan= ;; esac
    log="$build/artifacts/$name.log"
    if ASAN_OPTIONS="$asan" "$bin" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name-" "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
        result=ok
    else
        result="FAILED (see $log)"
        status=1
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    size=$(ls "$work" | wc -l)
    printf '%-12s %8s %12s %8s  %s\n' "$name" "$seconds" "${execs:-?}" "$size" "$result"
done
exit $status
