#include "animation/DispatcherTimer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"

namespace ss {

void DispatcherTimer::Begin() {
    IsEnabled = true;
    if (Interval.count() <= 0 && IntervalMilliseconds > 0)
        Interval = std::chrono::milliseconds(IntervalMilliseconds);
    left = Interval;
}

void DispatcherTimer::OnTick() {
    if (Tick.HasListeners()) Tick.Invoke(*this);
}

void DispatcherTimer::FixedUpdate() {
    if (!IsEnabled) return;
    left -= TimeSpan(std::llround(static_cast<double>(Time::Delta()) * 1e6));
    if (left.count() >= 0) return;
    left = Interval;
    // The handler sees the timer running, and IsLooped as it leaves it decides whether the timer goes on
    // (a one-shot timer restarted from its own handler still stops).
    const Handle<DispatcherTimer> self(*this);
    OnTick();
    if (self && !IsLooped) IsEnabled = false;  // the handler may have removed the timer at once
}

void DispatcherTimer::OnDisable() {
    if (StopOnDisable) IsEnabled = false;
    if (DestroyOnDisable)
        if (Engine* e = Engine::Current()) e->Destroy(*this);
}

}  // namespace ss
