#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine once per frame.
//
//   Routine Blink(Widget& w) {
//       while (true) { w.SetAlpha(0); co_await WaitForSeconds{0.5f}; w.SetAlpha(1); co_await NextFrame{}; }
//   }
//   component.StartRoutine(Blink(widget));
//
// A routine may also `co_await` another Routine, which runs at once as a nested step. Waits are recorded
// in the awaiting routine's promise and read by the scheduler; nothing is kept in the awaitables.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace ss {

using RoutineId = std::uint64_t;

enum class WaitKind { None, Seconds, SecondsRealtime, NextFrame, EndOfFrame, Until, Nested };

class Routine {
  public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitSeconds = 0;
        std::function<bool()> waitPredicate;
        CoHandle nested;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(handle); }
    CoHandle Handle() const { return handle; }

    // Awaiting a Routine from another routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(CoHandle awaiting) noexcept {
        awaiting.promise().waitKind = WaitKind::Nested;
        awaiting.promise().nested = handle;
    }
    void await_resume() const noexcept {}

  private:
    explicit Routine(CoHandle h) : handle(h) {}
    void Release() {
        if (handle) handle.destroy();
        handle = {};
    }
    CoHandle handle;
};

/// Resumes after this many seconds of scaled game time (frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept {
        h.promise().waitKind = WaitKind::Seconds;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

/// Resumes after this many seconds of unscaled time.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept {
        h.promise().waitKind = WaitKind::SecondsRealtime;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

/// Resumes in the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept { h.promise().waitKind = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

/// Resumes after this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const noexcept { h.promise().waitKind = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

/// Resumes in the first routine step (from the next frame on) in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoHandle h) const {
        h.promise().waitKind = WaitKind::Until;
        h.promise().waitPredicate = predicate;
    }
    void await_resume() const noexcept {}
};

/// Resumes in the first routine step (from the next frame on) in which the predicate is false.
inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil{[p = std::move(predicate)] { return !p(); }};
}

}  // namespace ss
