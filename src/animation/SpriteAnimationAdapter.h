#pragma once
// Lets a keyframe animation drive a sprite widget: the animation writes the plain fields (sprite,
// depth, colour) and every change is copied to the sprite widget on the same node.

#include "platform/assets/Sprite.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class SpriteWidget;

class SpriteAnimationAdapter : public Component {
    SS_COMPONENT(SpriteAnimationAdapter)

    /// Only its name is used: the widget shows the atlas sprite of that name.
    Handle<Sprite> sprite;
    float Depth = 0;
    Color color = Color::White();

    void SetUISprite(SpriteWidget* widget);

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
