#pragma once
// One sprite record of a picture's meta file (the wrap mode a meta file can ask for is the texture's).

#include <string>

#include "platform/assets/Texture.h"

namespace ss {

/// A sprite's area in its picture, in pixels. x counts from the left edge, y from the BOTTOM edge of
/// the picture to the bottom edge of the sprite (the meta files' convention). Stand-in until the
/// engine's own rectangle type exists; only plain fields, so it is trivially replaced.
struct SpriteRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// The first pixel row of `rect` counted from the TOP of a picture `pictureHeight` pixels high, the row a
/// loader of top-down images (PNG, SDL surfaces) starts cutting at.
inline float TopRowOf(const SpriteRect& rect, float pictureHeight) {
    return pictureHeight - rect.y - rect.height;
}

struct SpriteInfo {
    std::string Name;
    SpriteRect Rect;
    /// Pixels per unit for this sprite; 0 when the meta file does not give it.
    float Size = 0;
};

}  // namespace ss
