#pragma once
// Raises `Tick` after an interval, once or repeatedly, counted in physics steps. A tick comes on the
// first step at which the time left goes strictly below zero; the overshoot is dropped, so a looped
// timer drifts by up to one step per tick. The handler runs with the timer still enabled; `IsLooped` as
// the handler leaves it decides whether it goes on.

#include <chrono>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

class DispatcherTimer : public Component {
    SS_COMPONENT(DispatcherTimer)

    using TimeSpan = std::chrono::microseconds;

    TimeSpan Interval{0};
    /// Used instead of `Interval` when that is zero or negative.
    int IntervalMilliseconds = 0;
    bool IsEnabled = false;
    bool IsLooped = false;
    bool StopOnDisable = true;
    bool DestroyOnDisable = false;
    /// Raised with the timer as sender.
    Event<DispatcherTimer&> Tick;

    void Begin();
    /// Stops counting; the time left is kept (Begin starts over).
    void Stop() { IsEnabled = false; }
    /// Seconds left until the next tick.
    float SecondsLeft() const { return static_cast<float>(left.count()) / 1e6f; }

  protected:
    virtual void OnTick();
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    // Whole microseconds, so that steps of 20 ms against 100 ms come out exact.
    TimeSpan left{0};
};

}  // namespace ss
