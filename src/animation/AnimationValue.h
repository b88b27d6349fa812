#pragma once

#include <functional>
#include <variant>

#include "platform/core/Math.h"
#include "platform/core/Vec4.h"

namespace ss {

/// The value an animation reports on each tick: float for DoubleAnimation, Vec2, Vec3 or Vec4 for the
/// vector animations, Quat for QuaternionAnimation.
using AnimationValue = std::variant<float, Vec2, Vec3, Vec4, Quat>;

using AnimationTickEventHandler = std::function<void(const AnimationValue& value)>;

}  // namespace ss
