#!/bin/sh
# make web: the game for the browser in build-web/site (the page, the
# script, the wasm module, the data file with the fonts, the audio worklet,
# the icons, the manifest and the service worker; content-hashed names and
# pre-compressed copies, tools/web/site.py).
#
#   tools/web/build.sh [BUILD_DIR]     (default build-web)
#
# Installs what is missing first: Debian's emscripten, the tools the library
# build needs, then the libraries themselves (tools/web/build-sysroot.sh).
# The icons are drawn by the native build's phonecase-icons (in
# NATIVE_BUILD, default build/, configured as `make` does when missing).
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

native=${NATIVE_BUILD:-$root/build}
case $native in /*) ;; *) native=$root/$native ;; esac
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$native" -j "$jobs" --target phonecase-icons
"$native/phonecase-icons" "$build/icons"

python3 "$here/site.py" --module "$build/cmake" --web "$root/web" --icons "$build/icons" --out "$build/site"
echo "web build ready in $build/site (make serve-web to open it)"
