#!/bin/sh
# Compares two folders of screenshots (the autoplay's --screenshots) file by
# file: the largest difference of any channel in levels of 255, and how many
# pixels differ at all. Exits 1 when a file is missing or differs by more
# than MAX_LEVELS (default 2).
#   tools/compare-screenshots.sh before/ after/
set -u
before=$1 after=$2 max=${MAX_LEVELS:-2}
status=0
for a in "$before"/*.png; do
    name=$(basename "$a")
    b="$after/$name"
    if [ ! -f "$b" ]; then
        echo "$name: missing in $after"
        status=1
        continue
    fi
    # PAE prints "quantum (fraction)"; the fraction times 255 is the level.
    pae=$(compare -metric PAE "$a" "$b" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    levels=$(awk -v f="$pae" 'BEGIN { printf "%d", f * 255 + 0.5 }')
    pixels=$(compare -metric AE "$a" "$b" null: 2>&1)
    echo "$name: at most $levels levels, $pixels pixels differ"
    [ "$levels" -le "$max" ] || status=1
done
exit $status
