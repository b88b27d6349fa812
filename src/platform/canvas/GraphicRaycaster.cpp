/*
 * Passes a raycast on to the canvas on the same node, and finds nothing when that canvas is absent
 * or inactive.
 */
#include "platform/canvas/GraphicRaycaster.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Node.h"

namespace ss {

GraphicRaycaster::GraphicRaycaster() = default;

Graphic* GraphicRaycaster::Raycast(Vec2 screenPixel) const {
    Canvas* canvas = GetNode().GetComponent<Canvas>();
    return canvas && canvas->IsActiveAndEnabled() ? canvas->Raycast(screenPixel) : nullptr;
}

}  // namespace ss
