#pragma once
// What a component implements so that keyframe clips can drive a picture on its node: the sprite shown,
// its tint and its depth. A node without one gets its tint written to its widget directly.

#include "platform/assets/Sprite.h"
#include "platform/core/Math.h"

namespace ss {

class IAnimatedVisual {
  public:
    virtual ~IAnimatedVisual() = default;
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color value) = 0;
    /// Only the sprite's name is used; nullptr leaves the picture as it is.
    virtual void SetAnimatedSprite(Sprite* value) = 0;
    virtual void SetAnimatedDepth(float value) = 0;
};

}  // namespace ss
