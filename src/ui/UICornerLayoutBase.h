#pragma once
// Pins a square widget (a button) to a corner of the screen or of a parent with a margin, both scaled
// from a reference screen, and can grow its touch area into the corner.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "ui/BoxColliderExtension.h"
#include "ui/Position.h"

namespace ss {

class UICornerLayoutBase : public Component {
    SS_COMPONENT(UICornerLayoutBase)

    Position PositionLayout = Position::LeftBottom;
    /// Margin from the corner at the reference screen size.
    Vec2 DefaultMarginSize{10, 10};
    BoxColliderExtension ColliderExtensionMode = BoxColliderExtension::None;
    /// Growth on each side for `Equally`, as a fraction of the widget's size.
    float BoxColliderExtensionPart = 0.1f;
    /// Lay out once before the first frame, or every frame.
    bool RunOnlyOnce = true;

    virtual void Redraw() = 0;

  protected:
    void Start() override { Redraw(); }
    void Update() override {
        if (!RunOnlyOnce) Redraw();
    }
};

}  // namespace ss
