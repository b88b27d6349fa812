/*
 * Computes a node's rectangle from its parent's, and offers two presets that mark the scene
 * changed.
 */
#include "platform/canvas/CanvasRect.h"

#include "platform/core/Engine.h"

namespace ss {

CanvasRect::CanvasRect() = default;

// The pivot can stay as it is: with no offset and no size delta it cancels out in Compute.
void CanvasRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    Engine::MarkSceneChanged();
}

void CanvasRect::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    Engine::MarkSceneChanged();
}

// Example: anchors and pivot (1, 1), position (-10, -10) and size (100, 50) in a 400 x 300 parent
// at the origin put the pivot at (390, 290) and the rectangle at (290, 240).
Rect CanvasRect::Compute(const Rect& parent) const {
    const Vec2 boxMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 boxMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    const Vec2 size{boxMax.x - boxMin.x + sizeDelta.x, boxMax.y - boxMin.y + sizeDelta.y};
    const Vec2 at{boxMin.x + (boxMax.x - boxMin.x) * pivot.x + anchoredPosition.x,
                  boxMin.y + (boxMax.y - boxMin.y) * pivot.y + anchoredPosition.y};
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

}  // namespace ss
