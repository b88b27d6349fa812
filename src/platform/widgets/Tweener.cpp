/*
 * Advances a factor on each update and hands its eased value to OnUpdate, the hook that subclasses
 * override. The direction lives in the sign of `amountPerDelta`, which Play, SetDirection and the
 * PingPong bounce all change; the size of a step comes from `duration` alone.
 */
#include "platform/widgets/Tweener.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/widgets/Widget.h"

namespace ss {
namespace {
constexpr float kPi = 3.14159265358979323846f;
}

Tweener::Tweener() = default;

float Tweener::Ease(float f) const {
    switch (method) {
        case Method::Linear:
            return f;
        case Method::EaseIn:
            return 1 - std::sin(0.5f * kPi * (1 - f));
        case Method::EaseOut:
            return std::sin(0.5f * kPi * f);
        case Method::EaseInOut:
            // The slope is zero at both ends: f = 0.25 gives 0.25 - 1 / (2 pi), about 0.09.
            return f - std::sin(2 * kPi * f) / (2 * kPi);
    }
    return f;
}

void Tweener::Play(bool forward) {
    amountPerDelta = std::fabs(amountPerDelta) * (forward ? 1.0f : -1.0f);
    if (Enabled()) return;
    SetEnabled(true);
}

void Tweener::SetDirection(bool forward) {
    amountPerDelta = std::fabs(amountPerDelta) * (forward ? 1.0f : -1.0f);
}

void Tweener::ResetToBeginning() {
    started = false;
    factor = amountPerDelta < 0 ? 1 : 0;
}

void Tweener::Sample(float f, bool isFinished) {
    OnUpdate(Ease(std::clamp(f, 0.0f, 1.0f)), isFinished);
}

void Tweener::Update() {
    const float dt = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    const double now = ignoreTimeScale ? Time::UnscaledNow() : Time::Now();
    if (!started) {
        started = true;
        startTime = now + delay;
        // The frame that starts the tweener does not advance it.
        if (delay > 0) return;
    }
    if (now < startTime) return;
    const float speed = duration > 0 ? 1.0f / duration : 1000.0f;
    factor += (amountPerDelta >= 0 ? speed : -speed) * dt;
    if (style == Style::Loop) {
        // Keeps the overshoot: 1.25 becomes 0.25, and below zero -0.25 becomes 0.75.
        if (factor > 1) factor -= std::floor(factor);
        if (factor < 0) factor -= std::floor(factor);
    } else if (style == Style::PingPong) {
        if (factor > 1) {
            // Reflects the overshoot and turns round: 1.25 becomes 0.75, now heading down.
            factor = 1 - (factor - std::floor(factor));
            amountPerDelta = -amountPerDelta;
        } else if (factor < 0) {
            factor = -factor;
            factor -= std::floor(factor);
            amountPerDelta = -amountPerDelta;
        }
    }
    if (style == Style::Once && (duration <= 0 || factor > 1 || factor < 0)) {
        factor = std::clamp(factor, 0.0f, 1.0f);
        Sample(factor, true);
        // Disabled before `onFinished` is raised, so a listener can call Play to start again. In
        // the other order Play would see it enabled and return, and this line would then stop it.
        SetEnabled(false);
        onFinished.Invoke();
        return;
    }
    Sample(factor, false);
}

}  // namespace ss
