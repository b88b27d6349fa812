/*
 * Projects two opposite corners of the widget to the screen and, if either lies outside the safe
 * area, moves the widget along x by the overlap and Offset, turned from pixels into local units.
 */
#include "ui/NotchLayoutWidget.h"

#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {

void NotchLayoutWidget::UpdatePosition() {
    if (!MainCamera) MainCamera = Handle<WidgetRoot>(WidgetRoot::First());
    WidgetRoot* camera = MainCamera.Get();
    ss::Widget* widget = Widget.Get();
    if (!camera || !widget || !Enabled()) return;

    const Rect local = widget->LocalRect();
    const Transform& t = widget->GetTransform();
    const Vec2 bl = camera->WorldToScreen(t.TransformPoint({local.x, local.y, 0}));
    const Vec2 tr = camera->WorldToScreen(t.TransformPoint({local.XMax(), local.YMax(), 0}));
    // Screen pixels from the widget root have y down; the safe area has its origin at the bottom.
    const float h = static_cast<float>(Screen::Height());
    const Vec2 blUp{bl.x, h - bl.y}, trUp{tr.x, h - tr.y};
    const Rect safe = Screen::SafeArea();
    if (safe.Contains(blUp) && safe.Contains(trUp)) return;
    // A widget with no width on screen would divide by zero below.
    if (tr.x == bl.x) return;

    // Local units per screen pixel: 200 units across 100 pixels give 2. With the left edge at 20,
    // the safe area from 44 and an Offset of 10, x grows by (24 + 10) * 2 = 68.
    const float f = (local.XMax() - local.x) / (tr.x - bl.x);
    float direction = 1, shift = 0;
    if (safe.x > bl.x) {
        shift = safe.x - bl.x;
    } else if (tr.x > safe.XMax()) {
        direction = -1;
        shift = tr.x - safe.XMax();
    }
    Transform& move = widget->GetTransform();
    Vec3 p = move.LocalPosition();
    p.x += direction * shift * f;
    p.x += direction * Offset * f;
    move.SetLocalPosition(p);
}

}  // namespace ss
