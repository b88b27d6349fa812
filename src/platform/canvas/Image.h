#pragma once
// The canvas's picture: one sprite stretched over the node's rectangle (or fitted inside it, keeping
// the sprite's shape), tinted by its colour. Without a sprite it fills the rectangle with the colour.

#include "platform/assets/Sprite.h"
#include "platform/canvas/Graphic.h"
#include "platform/core/Handle.h"

namespace ss {

class Image : public Graphic {
    SS_COMPONENT(Image)
    Image();

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value);
    /// Fit the sprite inside the rectangle with its own aspect ratio instead of stretching it.
    bool preserveAspect = false;

    void Fill(DrawList& list, const CanvasSpace& space, const Rect& rect) const override;

  private:
    Handle<Sprite> sprite;
};

}  // namespace ss
