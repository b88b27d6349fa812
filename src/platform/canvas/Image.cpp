/*
 * Draws a sprite, or a plain colour when there is none, as a single quad, and marks the scene as
 * changed when the sprite is replaced.
 */
#include "platform/canvas/Image.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace ss {

Image::Image() = default;

void Image::SetSprite(Sprite* value) {
    sprite = Handle<Sprite>(value);
    Engine::MarkSceneChanged();
}

void Image::Fill(DrawList& list, const CanvasSpace& space, const Rect& rect) const {
    if (color.a <= 0) return;
    const Sprite* s = sprite.Get();
    const Texture* tex = s ? s->GetTexture() : nullptr;
    if (!s) {
        EmitQuad(list, space, rect, {0, 0, 1, 1}, nullptr, color);
        return;
    }
    // A sprite whose picture is gone (or was never decoded) shows nothing rather than a blank box.
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return;
    const float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
    const Rect px = s->PixelRect();
    Rect area = rect;
    if (preserveAspect && px.width > 0 && px.height > 0) {
        // A 50x100 picture in a 200x100 rectangle gives k = min(4, 1) = 1, so the area is 50 wide
        // and starts 75 from the left.
        const float k = std::min(rect.width / px.width, rect.height / px.height);
        area = {rect.x + (rect.width - px.width * k) / 2, rect.y + (rect.height - px.height * k) / 2,
                px.width * k, px.height * k};
    }
    // The sprite's pixel area becomes fractions of the texture, which is why textures of zero size
    // returned earlier.
    EmitQuad(list, space, area, {px.x / tw, px.y / th, px.width / tw, px.height / th}, tex, color);
}

}  // namespace ss
