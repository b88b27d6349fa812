/*
 * Evaluates easing functions at chosen times and compares the results with values worked out by
 * hand. The tables carry factories instead of finished objects, and Eval turns each one into a
 * fresh object, sets the mode on it and then asks for the value, so no row can inherit the state
 * of another. Curve-based easing is tested directly on one object whose curve is replaced between
 * checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation/BackEase.h"
#include "animation/BounceEase.h"
#include "animation/CircleEase.h"
#include "animation/CubicEase.h"
#include "animation/CurveEase.h"
#include "animation/ElasticEase.h"
#include "animation/ExponentialEase.h"
#include "animation/Linear.h"
#include "animation/PowerEase.h"
#include "animation/QuadraticEase.h"
#include "animation/QuarticEase.h"
#include "animation/QuinticEase.h"
#include "animation/SineEase.h"

namespace ss {
namespace {

using Factory = std::function<std::shared_ptr<EasingFunctionBase>()>;

// Construction is put off until the factory is called, and each call makes a new object, so a mode
// set during one evaluation cannot leak into the next.
template <class T>
Factory Make() {
    return [] { return std::make_shared<T>(); };
}

// The power is captured by value because the returned factory outlives this call.
Factory MakePower(float power) {
    return [power] {
        auto e = std::make_shared<PowerEase>();
        e->SetPower(power);
        return e;
    };
}

// The mode has to be set before the evaluation, since FunctionAndMode combines the shape with
// whatever mode the object holds at that moment.
float Eval(const Factory& make, EasingMode mode, float t) {
    auto ease = make();
    ease->SetEasingMode(mode);
    return ease->FunctionAndMode(t);
}

TEST(Easing, ValuesOfTheShapes) {
    // Rows can be checked by hand. Quartic out at 0.5 is 1 - (1 - 0.5)^4 = 0.9375. Cubic in-out at
    // 0.25 is half the shape at doubled time, 0.5^3 / 2 = 0.0625. Quintic out-in at 0.75 lies in
    // the second half: 0.5 + 0.5^5 / 2 = 0.515625.
    const struct {
        const char* name;
        Factory make;
        EasingMode mode;
        float t;
        float expected;
    } cases[] = {
        {"Back in", Make<BackEase>(), EasingMode::EaseIn, 0.5f, -0.0876975f},
        {"Back out", Make<BackEase>(), EasingMode::EaseOut, 0.5f, 1.0876975f},
        {"Quartic out", Make<QuarticEase>(), EasingMode::EaseOut, 0.5f, 0.9375f},
        {"Bounce 0", Make<BounceEase>(), EasingMode::EaseIn, 0.0f, 0.0f},
        {"Bounce 0.5", Make<BounceEase>(), EasingMode::EaseIn, 0.5f, 0.234375f},
        {"Bounce 1", Make<BounceEase>(), EasingMode::EaseIn, 1.0f, 1.0f},
        {"Elastic 0", Make<ElasticEase>(), EasingMode::EaseIn, 0.0f, -0.000488281f},
        {"Elastic 1", Make<ElasticEase>(), EasingMode::EaseIn, 1.0f, 1.0f},
        {"Exponential 0", Make<ExponentialEase>(), EasingMode::EaseIn, 0.0f, 0.0f},
        {"Exponential 0.5", Make<ExponentialEase>(), EasingMode::EaseIn, 0.5f, 0.03125f},
        {"Sine 0.5", Make<SineEase>(), EasingMode::EaseIn, 0.5f, 0.29289323f},
        {"Circle 0.6", Make<CircleEase>(), EasingMode::EaseIn, 0.6f, 0.2f},
        {"Quadratic 0.5", Make<QuadraticEase>(), EasingMode::EaseIn, 0.5f, 0.25f},
        {"Cubic in-out 0.25", Make<CubicEase>(), EasingMode::EaseInOut, 0.25f, 0.0625f},
        {"Quintic out-in 0.75", Make<QuinticEase>(), EasingMode::EaseOutIn, 0.75f, 0.515625f},
        {"Power 2", MakePower(2), EasingMode::EaseIn, 0.5f, 0.25f},
        // A power never set is 0: the shape is 1 everywhere.
        {"Power unset in", Make<PowerEase>(), EasingMode::EaseIn, 0.3f, 1.0f},
        {"Power unset out", Make<PowerEase>(), EasingMode::EaseOut, 0.3f, 0.0f},
        {"Linear out-in 0.2", Make<Linear>(), EasingMode::EaseOutIn, 0.2f, 0.2f},
    };
    // The tolerance is absolute, so it also works for rows that expect exactly 0; the streamed
    // name tells which row failed.
    for (const auto& c : cases) EXPECT_NEAR(Eval(c.make, c.mode, c.t), c.expected, 2e-6f) << c.name;
}

TEST(Easing, HalfwayOfTheTwoHalfModes) {
    const std::vector<std::pair<std::string, Factory>> shapes = {
        {"Linear", Make<Linear>()},
        {"Quadratic", Make<QuadraticEase>()},
        {"Cubic", Make<CubicEase>()},
        {"Quartic", Make<QuarticEase>()},
        {"Quintic", Make<QuinticEase>()},
        {"Power3", MakePower(3)},
        {"Sine", Make<SineEase>()},
        {"Circle", Make<CircleEase>()},
        {"Back", Make<BackEase>()},
        {"Bounce", Make<BounceEase>()},
        {"Exponential", Make<ExponentialEase>()},
    };
    // At 0.5 in-out joins its halves at f(1) / 2 and out-in at 0.5 + f(0) / 2, so both give one
    // half whatever the shape does in between.
    for (const auto& [name, make] : shapes) {  // all have f(0) = 0 and f(1) = 1
        EXPECT_NEAR(Eval(make, EasingMode::EaseInOut, 0.5f), 0.5f, 1e-6f) << name;
        EXPECT_NEAR(Eval(make, EasingMode::EaseOutIn, 0.5f), 0.5f, 1e-6f) << name;
    }
    // Elastic ends at 1 but starts just below 0, so only in-out meets the middle exactly.
    EXPECT_FLOAT_EQ(Eval(Make<ElasticEase>(), EasingMode::EaseInOut, 0.5f), 0.5f);
    // Out-in takes the start of its second half here: 0.5 + f(0) / 2 with f(0) = -0.000488 gives
    // 0.5 - 0.000244.
    EXPECT_NEAR(Eval(Make<ElasticEase>(), EasingMode::EaseOutIn, 0.5f), 0.5f - 0.000244f, 1e-6f);
}

TEST(Easing, ModesMapHasEveryMode) {
    const auto& modes = EasingFunctionBase::ModesMap();
    ASSERT_EQ(modes.size(), 4u);
    // Function addresses are compared, so an entry mapped to a different mode's function fails
    // even if both return similar numbers.
    EXPECT_EQ(modes.at(EasingMode::EaseOut), &EasingModes::EaseOut);
    EXPECT_EQ(modes.at(EasingMode::EaseOutIn), &EasingModes::EaseOutIn);
}

TEST(Easing, CurveEaseFollowsItsCurve) {
    // No mode is set, so the expectations below also require the default mode to pass the curve's
    // value through unchanged.
    CurveEase ease;
    ease.Curve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    EXPECT_FLOAT_EQ(ease.FunctionAndMode(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ease.FunctionAndMode(0.25f), 0.5f);  // smooth step between flat keys
    EXPECT_FLOAT_EQ(ease.FunctionAndMode(2.0f), 0.0f);   // held at the last key
    // Replacing the curve on an object that has already been evaluated must take effect at the
    // next call.
    ease.Curve = AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(ease.FunctionAndMode(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace ss
