#pragma once
// A named area of a texture, with its pivot and pixels per unit, and optional nine-slice borders.

#include "platform/assets/Texture.h"
#include "platform/core/Math.h"

namespace ss {

class Sprite : public Asset {
  public:
    Sprite() = default;
    /// `rect` in pixels of the texture, with y counted from the top of the picture.
    Sprite(Texture& texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    Texture* GetTexture() const { return texture.Get(); }
    Rect PixelRect() const { return rect; }
    Vec2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Nine-slice borders in pixels: left, top, right, bottom (0 = not sliced).
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    Border Borders() const { return border; }
    void SetBorders(Border b) { border = b; }

  private:
    Handle<Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Border border;
};

}  // namespace ss
