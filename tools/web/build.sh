#!/bin/sh
# make web: the game for the browser in build-web/site (index.html, the
# script, the wasm module, the data file with the fonts, the audio worklet).
#
#   tools/web/build.sh [BUILD_DIR]     (default build-web)
#
# Installs what is missing first: Debian's emscripten, the tools the library
# build needs, then the libraries themselves (tools/web/build-sysroot.sh).
set -eu
. "$(dirname "$0")/paths.sh"

sh "$root/tools/install-deps.sh" $(cat "$here/packages.txt")
export NODE_PATH=/usr/share/nodejs
JOBS=$jobs "$here/build-sysroot.sh" "$build/sysroot"
"$here/fonts.sh" "$build/cmake/fonts"

if [ ! -f "$build/cmake/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$build/cmake" -DCMAKE_BUILD_TYPE=Release \
    -DPHONECASE_WEB_SYSROOT="$build/sysroot" -DPHONECASE_WEB_FONTS="$build/cmake/fonts"
fi
cmake --build "$build/cmake" -j "$jobs" --target phonecase_web

site="$build/site"
mkdir -p "$site"
for f in phonecase.js phonecase.wasm phonecase.data; do cp "$build/cmake/$f" "$site/$f.tmp" && mv "$site/$f.tmp" "$site/$f"; done
cp "$root"/web/*.html "$root"/web/*.js "$root"/web/*.css "$site/"
echo "web build ready in $site (make serve-web to open it)"
