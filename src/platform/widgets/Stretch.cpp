/*
 * Fits a node to a share of a container widget or of the screen, and computes fit scales for
 * layout code. Apply works out a target size, then converts it to what it writes: the widget's
 * width and height if the node has a widget, else the node's local scale. The screen size used by
 * the layout helper is separate from this, held in two variables shared by all callers.
 */
#include "platform/widgets/Stretch.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {

Stretch::Stretch() = default;

void Stretch::Apply() {
    if (style == Style::None) return;
    Vec2 size;
    if (const Widget* w = container.Get()) {
        const auto c = w->WorldCorners();
        size = {c[2].x - c[0].x, c[2].y - c[0].y};
    } else {
        const WidgetRoot* root = WidgetRoot::Of(GetNode());
        if (!root) return;
        size = root->ScreenSizeInUnits();
    }
    // The target is in world units; the widget's size is in its node's local units.
    const Vec3 parentScale =
        GetNode().Parent() ? GetNode().Parent()->GetTransform().LossyScale() : Vec3::One();
    const Vec2 target{size.x * relativeSize.x + borderPadding.x, size.y * relativeSize.y + borderPadding.y};
    const bool h = style == Style::Horizontal || style == Style::Both;
    const bool v = style == Style::Vertical || style == Style::Both;
    if (Widget* w = GetNode().GetComponent<Widget>()) {
        const Vec3 s = GetTransform().LossyScale();
        // The node's full scale is divided out: a target of 300 at scale 0.5 needs a width of 600.
        if (h && s.x != 0) w->SetWidth(target.x / s.x);
        if (v && s.y != 0) w->SetHeight(target.y / s.y);
        return;
    }
    Vec3 ls = GetTransform().LocalScale();
    if (h && parentScale.x != 0) ls.x = target.x / parentScale.x;
    if (v && parentScale.y != 0) ls.y = target.y / parentScale.y;
    // Apply can run each frame, so an unchanged scale is not written again.
    if (ls != GetTransform().LocalScale()) GetTransform().SetLocalScale(ls);
}

// For a parent of 800x600 and a child of 400x400 the ratios are 2 and 1.5: this returns 1.5, the
// filling variant 2. Both child sides must be non-zero.
float Stretch::FindScaleCoefficientUniform(Vec2 parent, Vec2 child) {
    return std::min(parent.y / child.y, parent.x / child.x);
}

float Stretch::FindScaleCoefficientUniformToFill(Vec2 parent, Vec2 child) {
    return std::max(parent.y / child.y, parent.x / child.x);
}

namespace {
bool screenSizeCaptured = false;
Vec2 capturedScreenSize;
}  // namespace

Vec2 Stretch::ScreenSize() {
    if (!screenSizeCaptured) {
        capturedScreenSize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        screenSizeCaptured = true;
    }
    return capturedScreenSize;
}

void Stretch::ResetScreenSize() {
    screenSizeCaptured = false;
}

float Stretch::FindLayoutScaleCoefficient(Vec2 layout) {
    return FindScaleCoefficientUniform(ScreenSize(), layout);
}

}  // namespace ss
