#pragma once
// Lets the event system find the graphics of its node's canvas under a pointer. A canvas without an
// enabled raycaster draws but takes no pointers.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class Graphic;

class GraphicRaycaster : public Component {
    SS_COMPONENT(GraphicRaycaster)
    GraphicRaycaster();

    /// The topmost graphic of this node's canvas that catches pointers under the screen pixel.
    Graphic* Raycast(Vec2 screenPixel) const;
};

}  // namespace ss
