#pragma once
// The coroutine types the timed routines are built on, under one name on every standard
// library: the one the browser build compiles with still keeps them in
// <experimental/coroutine>, where its compiler finds them too.

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
// That compiler (clang 14) warns at every routine that it will stop taking the old names;
// with this library there are no others, so the warning says nothing about our code.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif
