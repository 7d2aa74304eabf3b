#!/bin/sh
# Formats the C++ sources with the repository's .clang-format.
#   tools/format.sh            every tracked .h/.cpp
#   tools/format.sh FILE...    only these
set -eu
cd "$(dirname "$0")/.."
FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$FORMAT" >/dev/null 2>&1; then
    echo "format.sh: $FORMAT not found (Debian: apt-get install clang-format)" >&2
    exit 2
fi
if [ "$#" -gt 0 ]; then
    exec "$FORMAT" -i --style=file "$@"
fi
git ls-files -z -- '*.h' '*.cpp' | xargs -0 "$FORMAT" -i --style=file
