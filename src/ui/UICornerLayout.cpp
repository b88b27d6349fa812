/*
 * Sizes a widget and pins it to a corner, with one scale factor applied to both its size and its
 * margin. Redraw works out the factor, finds the corner inside the parent rectangle, moves the
 * node and sets the widget's size, then passes the size now in force to ExtendCollider. Awake has
 * to run first, because Redraw uses the widget handle stored there. ParentWidget, ParentPanel or
 * else the screen gives the rectangle, but none of the parents affects the factor.
 */
#include "ui/UICornerLayout.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace ss {

void UICornerLayout::Awake() {
    _widget = Handle<Widget>(GetNode().GetComponent<Widget>());
    if (!_widget) Log::Error("UICornerLayout: I can not find widget");
}

void UICornerLayout::Redraw() {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    const Vec2 s = StandardScreenSizes;
    switch (ScaleMode) {
        case ss::ScaleMode::ScreenWidth:
            _scaleCoeff = w / s.x;
            break;
        case ss::ScaleMode::ScreenHeight:
            _scaleCoeff = h / s.y;
            break;
        case ss::ScaleMode::MinOfWidthAndHeight:
            // With the 648 x 388 reference and a 1296 x 970 screen the ratios are 2 and 2.5. This
            // mode takes 2, so a 46 unit widget becomes 92 and a margin of 10 becomes 20.
            _scaleCoeff = std::min(w / s.x, h / s.y);
            break;
        case ss::ScaleMode::MaxOfWidthAndHeight:
            _scaleCoeff = std::max(w / s.x, h / s.y);
            break;
        case ss::ScaleMode::BasedOnOtherWidgetKeepingRatio:
            // Without a BaseWidget the factor keeps its last value, which is 0 before the first
            // successful computation.
            if (BaseWidget) _scaleCoeff = BaseWidget->Width() / s.x;
            break;
    }
    const float k = _scaleCoeff;
    const Vec2 size = DefaultSize * k;
    const Vec2 margin = DefaultMarginSize * k;
    // Distance from the corner to the widget's centre: a size of 92 and a margin of 20 give 20 +
    // 46 = 66.
    const Vec2 p = margin + size / 2;

    Vec2 parent{w, h};
    if (ParentWidget)
        parent = ParentWidget->Size();
    else if (ParentPanel)
        parent = ParentPanel->ViewSize();

    Vec2 corner;
    switch (PositionLayout) {
        case Position::LeftBottom:
            corner = p;
            break;
        case Position::LeftTop:
            corner = {p.x, parent.y - p.y};
            break;
        case Position::RightBottom:
            corner = {parent.x - p.x, p.y};
            break;
        case Position::RightTop:
            corner = {parent.x - p.x, parent.y - p.y};
            break;
        default:
            Log::Error("UICornerLayout: no corner for position " +
                       std::to_string(static_cast<int>(PositionLayout)));
            // Leaves position, size and collider as they were, though the scale factor has already
            // been updated.
            return;
    }
    // The corner was measured from the parent's lower left, while local positions count from its
    // centre: 66 in a parent 1296 wide becomes 66 - 648 = -582.
    const Vec2 local = corner - parent / 2;
    GetTransform().SetLocalPosition({local.x, local.y, 0});
    if (Widget* widget = _widget.Get())
        widget->SetSize(
            {static_cast<float>(static_cast<int>(size.x)), static_cast<float>(static_cast<int>(size.y))});
    ExtendCollider(_widget ? _widget->Size() : size, margin);
}

void UICornerLayout::ExtendCollider(Vec2 s, Vec2 m) {
    BoxCollider* box = GetNode().GetComponent<BoxCollider>();
    if (!box) return;
    switch (ColliderExtensionMode) {
        case BoxColliderExtension::Equally: {
            // The part is added on both sides, hence the 2: 0.1 gives 1.2 times the size.
            const float f = 1 + 2 * BoxColliderExtensionPart;
            box->size = {s.x * f, s.y * f, box->size.z};
            box->center = {0, 0, 0};
            return;
        }
        case BoxColliderExtension::FillCorner: {
            box->size = {s.x + m.x, s.y + m.y, box->size.z};
            const float sx =
                PositionLayout == Position::LeftBottom || PositionLayout == Position::LeftTop ? -1.f : 1.f;
            const float sy = PositionLayout == Position::LeftBottom || PositionLayout == Position::RightBottom
                                 ? -1.f
                                 : 1.f;
            // Half the margin towards the corner keeps the inner edge in place. For size 92 and
            // margin 20 the box is 112 wide with its centre at -10 on the left, so it spans -66 to
            // 46.
            box->center = {sx * m.x / 2, sy * m.y / 2, 0};
            return;
        }
        case BoxColliderExtension::EquallyAndFillCorner:
            box->size = {s.x + 2 * m.x, s.y + 2 * m.y, box->size.z};
            box->center = {0, 0, 0};
            return;
        default:
            // The centre is not touched here, so an offset set on the collider stays.
            box->size = {s.x, s.y, box->size.z};
            return;
    }
}

}  // namespace ss
