#!/bin/sh
# Builds the C libraries the game links (zlib, libpng, freetype, expat,
# fontconfig, pixman, cairo) and GoogleTest for WebAssembly with Debian's
# emscripten, from Debian's own source packages, into a sysroot:
#
#   tools/web/build-sysroot.sh [SYSROOT]      (default build-web/sysroot)
#
# Nothing is downloaded from anywhere but the Debian archive. The sysroot is
# rebuilt only when it is missing or this recipe changed; sources are cached
# next to it (SYSROOT/../sysroot-src).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-$root/build-web/sysroot}
case $out in /*) ;; *) out=$(pwd)/$out ;; esac
src=$(dirname "$out")/sysroot-src
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

recipe=$(cat "$0" "$here"/*.patch | sha256sum | cut -c1-16)
if [ -f "$out/.complete" ] && [ "$(cat "$out/.complete")" = "$recipe" ]; then exit 0; fi

command -v emcc >/dev/null || { echo "error: emcc not found (apt-get install emscripten)" >&2; exit 1; }
"$here/debian-sources.sh"

rm -rf "$out"
mkdir -p "$out" "$src"
# emscripten's JS optimiser needs node's acorn, which Debian keeps here.
export NODE_PATH=/usr/share/nodejs
# emconfigure hands EM_PKG_CONFIG_PATH to pkg-config, not PKG_CONFIG_PATH.
export EM_PKG_CONFIG_PATH="$out/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$out/lib/pkgconfig"
export CFLAGS="-O2 -I$out/include"
export CPPFLAGS="-I$out/include"
export LDFLAGS="-L$out/lib"
# Old config.sub files know no emscripten triplet; this one they accept.
host=wasm32-unknown-linux
static="--prefix=$out --host=$host --disable-shared --enable-static"
log() { echo "== web sysroot: $*" >&2; }

# fetch SOURCE: unpacks Debian's source package SOURCE (at the main archive's
# version) into $src/SOURCE and prints that directory.
fetch() {
  name=$1
  dir="$src/$name"
  if [ ! -f "$dir/.unpacked" ]; then
    version=$(apt-cache showsrc "$name" | sed -n 's/^Version: //p' | sort -V | tail -1)
    [ -n "$version" ] || { echo "error: no source package $name in the archive" >&2; exit 1; }
    dl="$src/download/$name"
    mkdir -p "$dl"
    rm -rf "$dir"
    # The orig tarball is checked by apt against the signed index; a missing
    # Debian diff (seen on some mirrors) leaves the upstream source as it is.
    (cd "$dl" && apt-get source -qq --download-only "$name=$version" >/dev/null 2>&1) || true
    dsc=$(ls "$dl"/*.dsc 2>/dev/null | head -1)
    [ -n "$dsc" ] || { echo "error: cannot download the source of $name" >&2; exit 1; }
    if ! dpkg-source --no-check -x "$dsc" "$dir" >/dev/null 2>&1; then
      orig=$(ls "$dl"/*.orig.tar.* | grep -v '\.asc$' | grep -v 'orig-' | head -1)
      sum=$(sed -n '/^Checksums-Sha256:/,/^[A-Z]/p' "$dsc" | grep " $(basename "$orig")\$" | awk '{print $1}')
      [ "$(sha256sum "$orig" | cut -d' ' -f1)" = "$sum" ] || { echo "error: $orig does not match $dsc" >&2; exit 1; }
      log "$name: Debian diff unavailable, using the checked upstream tarball"
      rm -rf "$dir" && mkdir -p "$dir"
      tar xf "$orig" -C "$dir" --strip-components=1
    fi
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

log zlib
d=$(fetch zlib)
(cd "$d" && emconfigure ./configure --static --prefix="$out" >/dev/null && emmake make -j"$jobs" libz.a >/dev/null &&
  emmake make install >/dev/null)

log libpng
d=$(fetch libpng1.6)
(cd "$d" && emconfigure ./configure $static --disable-hardware-optimizations >/dev/null &&
  emmake make -j"$jobs" libpng16.la >/dev/null &&
  emmake make install-libLTLIBRARIES install-pkgincludeHEADERS install-nodist_pkgincludeHEADERS \
    install-pkgconfigDATA install-header-links install-library-links install-libpng-pc >/dev/null)

log freetype
d=$(fetch freetype)
(cd "$d" && emconfigure ./configure $static CC_BUILD=cc --with-zlib=yes --with-bzip2=no --with-png=no \
    --with-harfbuzz=no --with-brotli=no >/dev/null && emmake make -j"$jobs" >/dev/null && emmake make install >/dev/null)

log expat
d=$(fetch expat)
# Debian's expat source is the upstream tree, built with CMake. fontconfig
# needs no DTD handling (and the patched parser tests XML_DTD as a number).
emcmake cmake -S "$d/expat" -B "$src/expat-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" \
  -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
  -DEXPAT_BUILD_DOCS=OFF -DEXPAT_DTD=OFF >/dev/null
cmake --build "$src/expat-build" -j "$jobs" >/dev/null
cmake --install "$src/expat-build" >/dev/null

log fontconfig
command -v gperf >/dev/null || { echo "error: fontconfig needs gperf (apt-get install gperf)" >&2; exit 1; }
d=$(fetch fontconfig)
(cd "$d" && emconfigure ./configure $static --disable-docs --disable-nls --disable-cache-build --disable-iconv \
    --with-default-fonts=/fonts --with-baseconfigdir=/etc/fonts --sysconfdir=/etc --localstatedir=/var \
    >/dev/null && emmake make -j"$jobs" -C fontconfig install >/dev/null && emmake make -j"$jobs" -C src install \
    >/dev/null && emmake make install-pkgconfigDATA >/dev/null)

log pixman
d=$(fetch pixman)
# No SIMD paths for WebAssembly; pixman's own test programs are not built.
(cd "$d" && emconfigure ./configure $static --disable-openmp --disable-loongson-mmi --disable-mmx --disable-sse2 \
    --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-a64-neon --disable-arm-iwmmxt \
    --disable-mips-dspr2 --disable-gtk --disable-libpng >/dev/null &&
  emmake make -j"$jobs" -C pixman install >/dev/null && emmake make install-pkgconfigDATA >/dev/null)

log cairo
d=$(fetch cairo)
if [ ! -f "$d/.patched" ]; then
  (cd "$d" && patch -p1 -s < "$here/cairo-spline-callbacks.patch") && touch "$d/.patched"
fi
# Debian's patches touch configure.ac and Makefile.am, which Debian follows
# with autoreconf; the shipped configure and Makefile.in serve a static build.
find "$d" \( -name aclocal.m4 -o -name configure -o -name Makefile.in -o -name config.h.in \) -exec touch {} +
# Single-threaded: the page has no threads, so cairo goes without locks.
(cd "$d" && ax_cv_c_float_words_bigendian=no CFLAGS="$CFLAGS -DCAIRO_NO_MUTEX=1" emconfigure ./configure $static --enable-pthread=no \
    --disable-xlib --disable-xcb --disable-xlib-xrender --disable-gl --disable-glesv2 --disable-glesv3 --disable-egl \
    --disable-glx --disable-wgl --disable-quartz --disable-win32 --disable-os2 --disable-beos --disable-directfb \
    --disable-drm --disable-script --disable-interpreter --disable-trace --disable-ps --disable-pdf --disable-svg \
    --disable-gobject --disable-valgrind --disable-symbol-lookup --disable-full-testing \
    --enable-png --enable-ft --enable-fc >/dev/null &&
  emmake make -j"$jobs" -C src install >/dev/null)

log googletest
gt=/usr/src/googletest
[ -f "$gt/CMakeLists.txt" ] || { echo "error: $gt missing (apt-get install googletest)" >&2; exit 1; }
emcmake cmake -S "$gt" -B "$src/googletest-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" \
  -Dgtest_disable_pthreads=ON >/dev/null
cmake --build "$src/googletest-build" -j "$jobs" >/dev/null
cmake --install "$src/googletest-build" >/dev/null

echo "$recipe" > "$out/.complete"
log "ready in $out"
