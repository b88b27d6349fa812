/*
 * Keeps the area exactly as given; SpriteSheet::Cut clips it to the picture beforehand.
 */
#include "platform/assets/Sprite.h"

namespace ss {

Sprite::Sprite(Texture& t, Rect r, Vec2 p, float ppu) : texture(t), rect(r), pivot(p), pixelsPerUnit(ppu) {}

}  // namespace ss
