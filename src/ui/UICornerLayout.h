#pragma once
// The widget-toolkit corner layout. Sizes in screen pixels (the parent's size when one is set); the
// widget's local position is measured from the parent's centre.

#include "platform/core/Handle.h"
#include "ui/ScaleMode.h"
#include "ui/UICornerLayoutBase.h"

namespace ss {

class Panel;
class Widget;

class UICornerLayout : public UICornerLayoutBase {
    SS_COMPONENT(UICornerLayout)

    Handle<Panel> ParentPanel;
    /// Used first when set.
    Handle<Widget> ParentWidget;
    /// Reference for `BasedOnOtherWidgetKeepingRatio`.
    Handle<Widget> BaseWidget;
    Vec2 StandardScreenSizes{648, 388};
    /// Widget size at the reference screen size.
    Vec2 DefaultSize{46, 46};
    ss::ScaleMode ScaleMode = ss::ScaleMode::MinOfWidthAndHeight;

    void Redraw() override;
    /// The last scale factor.
    float ScaleCoeff() const { return _scaleCoeff; }

  protected:
    void Awake() override;

  private:
    void ExtendCollider(Vec2 size, Vec2 margin);
    float _scaleCoeff = 0;
    Handle<Widget> _widget;
};

}  // namespace ss
