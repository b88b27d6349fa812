#pragma once
// Lets a keyframe animation drive a sprite widget: the animator's clips write the plain fields (sprite,
// depth, colour) through IAnimatedVisual, and every change is copied to the sprite widget on the same
// node.

#include "platform/anim/AnimatedVisual.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class SpriteWidget;

class SpriteAnimationAdapter : public Component, public IAnimatedVisual {
    SS_COMPONENT(SpriteAnimationAdapter)

    /// Only its name is used: the widget shows the atlas sprite of that name.
    Handle<Sprite> sprite;
    float Depth = 0;
    Color color = Color::White();

    void SetUISprite(SpriteWidget* widget);

    Color AnimatedColor() const override { return color; }
    void SetAnimatedColor(Color value) override { color = value; }
    void SetAnimatedSprite(Sprite* value) override {
        if (value) sprite = Handle<Sprite>(value);
    }
    void SetAnimatedDepth(float value) override { Depth = value; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    Handle<SpriteWidget> _uiSprite;
    Handle<Sprite> lastSprite;
    float lastDepth = 0;
    Color lastColor = Color::White();
};

}  // namespace ss
