#include "animation/DispatcherTimer.h"

#include <cmath>

#include "platform/core/Engine.h"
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
    if (!IsLooped) IsEnabled = false;
    OnTick();
}

void DispatcherTimer::OnDisable() {
    if (StopOnDisable) IsEnabled = false;
    if (DestroyOnDisable)
        if (Engine* e = Engine::Current()) e->Destroy(*this);
}

}  // namespace ss
