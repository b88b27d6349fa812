/*
 * Reads the clock values from one static state, which Engine, as a friend of the class, can write
 * directly; SetScale is the only public setter.
 */
#include "platform/core/Time.h"

namespace ss {

Time::State& Time::S() {
    static State state;
    return state;
}

float Time::Delta() {
    return S().inFixedStep ? kFixedDelta : S().delta;
}
float Time::UnscaledDelta() {
    return S().unscaledDelta;
}
double Time::Now() {
    return S().now;
}
double Time::UnscaledNow() {
    return S().unscaledNow;
}
float Time::Scale() {
    return S().scale;
}
void Time::SetScale(float scale) {
    // A negative scale is stored as 0, so it pauses scaled time.
    S().scale = scale < 0 ? 0 : scale;
}
double Time::FixedNow() {
    return S().fixedNow;
}
std::int64_t Time::FrameCount() {
    return S().frameCount;
}
float Time::FixedFraction() {
    return S().fixedFraction;
}

bool Time::InFixedStep() {
    return S().inFixedStep;
}

}  // namespace ss
