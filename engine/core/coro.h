// Coroutine types for routines, the same on every target.
//
// g++ and current standard libraries ship <coroutine>; the web build's libc++ 13 has only
// <experimental/coroutine>, which its clang accepts in C++20 mode as the coroutine machinery.
// Engine and game code name these types through vx::coro and never include either header.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#define VX_CORO_NAMESPACE std
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
#define VX_CORO_NAMESPACE std::experimental
// clang 14 warns at every coroutine that the experimental traits will go away; they are the
// only ones this library has, so the warning says nothing we can act on.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#else
#error "no coroutine header in this standard library"
#endif

namespace vx::coro {

template <typename Promise = void>
using coroutine_handle = VX_CORO_NAMESPACE::coroutine_handle<Promise>;
using suspend_always = VX_CORO_NAMESPACE::suspend_always;
using suspend_never = VX_CORO_NAMESPACE::suspend_never;

}  // namespace vx::coro

#undef VX_CORO_NAMESPACE
