#pragma once
// The rectangle of a node on a canvas, laid out from its parent's rectangle: the anchors pick a box of
// the parent (fractions 0..1 per axis), the size delta widens it, the pivot is the point the anchored
// position places. With both anchors equal the rectangle is `sizeDelta` large.
//
// Units: canvas units (see Canvas), origin at the bottom left of the canvas, y up.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class CanvasRect : public Component {
    SS_COMPONENT(CanvasRect)
    CanvasRect();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// Offset of the pivot from the anchors' reference point, in canvas units.
    Vec2 anchoredPosition{0, 0};
    /// Size added to the anchor box (the whole size when both anchors are equal).
    Vec2 sizeDelta{100, 100};
    /// Point of the rectangle that `anchoredPosition` places, as a fraction from its bottom left.
    Vec2 pivot{0.5f, 0.5f};

    /// Fills the parent: anchors at the corners, no size delta.
    void Stretch();
    /// Anchors and pivot at one point of the parent, with a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size);

    /// The rectangle of this node inside `parent` by the fields above.
    Rect Compute(const Rect& parent) const;
    /// The rectangle the last layout gave this node, in canvas units.
    const Rect& LaidOut() const { return laidOut; }

  private:
    friend class Canvas;
    Rect laidOut;
};

}  // namespace ss
