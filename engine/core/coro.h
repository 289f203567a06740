// Coroutine support in one place: g++ and current libc++ have <coroutine>; the web build's
// libc++ 13 has only <experimental/coroutine>. Engine and game code use vx::coro names only.
#pragma once

#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace vx::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace vx::coro
#else
#include <experimental/coroutine>
namespace vx::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace vx::coro
#endif
