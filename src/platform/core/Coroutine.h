#pragma once
// The standard coroutine names, also where the standard library still keeps them under
// std::experimental (the WebAssembly toolchain's libc++): the few names routines use are brought into
// std, so every routine reads the same on every build. (The compiler itself finds the coroutine traits
// there; the browser build silences its notice that it will look only in std in a later release.)

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
