#pragma once
// Where a canvas lies on the screen: canvas units (origin bottom left, y up) to screen pixels (origin
// top left, y down) and back.

#include "platform/core/Math.h"

namespace ss {

struct CanvasSpace {
    /// Screen pixel of the canvas's top-left corner.
    Vec2 topLeft{0, 0};
    /// Screen pixels per canvas unit.
    float scale = 1;
    /// The canvas's size in canvas units.
    Vec2 size{0, 0};

    Vec2 ToScreen(Vec2 p) const { return {topLeft.x + p.x * scale, topLeft.y + (size.y - p.y) * scale}; }
    Vec2 FromScreen(Vec2 pixel) const {
        return {(pixel.x - topLeft.x) / scale, size.y - (pixel.y - topLeft.y) / scale};
    }
};

}  // namespace ss
