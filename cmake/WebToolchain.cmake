# The browser build (emcmake, see tools/web/): the C libraries come from the
# sysroot that tools/web/build-sysroot.sh makes, GoogleTest too.
set(PHONECASE_WEB_SYSROOT "${CMAKE_SOURCE_DIR}/build-web/sysroot" CACHE PATH "Libraries built for WebAssembly")
if(NOT EXISTS "${PHONECASE_WEB_SYSROOT}/.complete")
  message(FATAL_ERROR "No web sysroot in ${PHONECASE_WEB_SYSROOT}: run tools/web/build-sysroot.sh (make web does)")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${PHONECASE_WEB_SYSROOT}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(PREPEND CMAKE_PREFIX_PATH "${PHONECASE_WEB_SYSROOT}")
# The sysroot lives outside emscripten's own root; let CMake look there too.
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# No Google Benchmark for WebAssembly; the host's must not be picked up.
set(CMAKE_DISABLE_FIND_PACKAGE_benchmark ON)

# libc++ 13 has coroutines only as <experimental/coroutine> (see
# platform/core/Coroutine.h); clang warns that form is going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Memory grows as the game draws its art; nothing here uses threads.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
