#pragma once
// Keeps its node at a point of a container: one of nine sides (corners, edge middles, centre) of the
// container widget, or of the screen when none is set, plus `relativeOffset` (a fraction of the
// container's size per axis) and `pixelOffset` (world units). Runs every frame, or once.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class Widget;

class Anchor : public Component {
    SS_COMPONENT(Anchor)
    Anchor();

    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
    Side side = Side::Center;
    Vec2 relativeOffset{0, 0};
    Vec2 pixelOffset{0, 0};
    Handle<Widget> container;
    bool runOnlyOnce = false;

    /// Places the node now.
    void Reposition();

  protected:
    void Start() override { Reposition(); }
    void Update() override {
        if (!runOnlyOnce) Reposition();
    }
};

}  // namespace ss
