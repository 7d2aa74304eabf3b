// The standard coroutine names. Some toolchains' libc++ (emscripten 3.1 ships
// libc++ 13) still has only <experimental/coroutine>; there its names are
// brought into std, which is all the routines need.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
