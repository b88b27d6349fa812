/*
 * Moves a content node by drags, the mouse wheel and a glide after release, and keeps it within
 * the view. All three go through MoveContent, which shifts the content, lets RestrictWithinBounds
 * correct it and only then updates the scroll bars, so the bars show the corrected place. Bounds
 * and view are both measured in this node's local units, with y up. OnDrag leaves a `velocity`
 * that Update uses up once `pressed` is false.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBarWidget.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {

ScrollView::ScrollView() = default;

Node* ScrollView::Content() const {
    if (Node* c = content.Get()) return c;
    return GetNode().ChildCount() > 0 ? &GetNode().Child(0) : nullptr;
}

// A clipping panel wins over the collider; a panel that does not clip is passed over.
Rect ScrollView::ViewRect() const {
    if (const Panel* p = GetNode().GetComponent<Panel>(); p && p->Clipping()) {
        const Vec2 s = p->ClipSize(), o = p->ClipOffset();
        return {o.x - s.x / 2, o.y - s.y / 2, s.x, s.y};
    }
    if (const BoxCollider* b = GetNode().GetComponent<BoxCollider>())
        return {b->center.x - b->size.x / 2, b->center.y - b->size.y / 2, b->size.x, b->size.y};
    return {};
}

Rect ScrollView::ContentBounds() const {
    Node* c = Content();
    if (!c) return {};
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
    const Transform& me = GetTransform();
    for (const Widget* w : c->GetComponentsInChildren<Widget>()) {
        for (const Vec3& corner : w->WorldCorners()) {
            // Going through world space takes in the content's own position and scale, so the
            // bounds shift as the content moves.
            const Vec3 l = me.InverseTransformPoint(corner);
            x0 = std::min(x0, l.x), y0 = std::min(y0, l.y), x1 = std::max(x1, l.x), y1 = std::max(y1, l.y);
        }
    }
    // A minimum still above the maximum means that no widget was found.
    if (x0 > x1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void ScrollView::MoveContent(Vec2 delta) {
    Node* c = Content();
    if (!c) return;
    if (movement == Movement::Horizontal) delta.y = 0;
    if (movement == Movement::Vertical) delta.x = 0;
    const Vec3 p = c->GetTransform().LocalPosition();
    c->GetTransform().SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    RestrictWithinBounds();
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    const Rect b = ContentBounds(), v = ViewRect();
    // How much of the content lies beyond the view before it, as a share of all that lies beyond it.
    auto scrolled = [](float before, float beyond) {
        // With the view's top at 100 and height 200, and the content's top at 250 and height 500,
        // 150 of 300 units lie above the view, which gives 0.5.
        return beyond > 0 ? std::clamp(before / beyond, 0.0f, 1.0f) : 0.0f;
    };
    if (ProgressBarWidget* bar = horizontalScrollBar.Get())
        bar->SetValue(scrolled(v.x - b.x, b.width - v.width));
    if (ProgressBarWidget* bar = verticalScrollBar.Get())
        bar->SetValue(scrolled(b.YMax() - v.YMax(), b.height - v.height));
}

void ScrollView::RestrictWithinBounds() {
    Node* c = Content();
    if (!c) return;
    const Rect b = ContentBounds(), v = ViewRect();
    if (b.width <= 0 && b.height <= 0) return;
    // Returns the shift that brings the content back on one axis. Content that fits is aligned to
    // one edge: the left for x, the top (the maximum) for y. Larger content moves only when it
    // leaves a gap: at 20..170 in a view of 0..100 it shifts by -20 to 0..150.
    auto axis = [](float bMin, float bMax, float vMin, float vMax, bool alignMax) {
        if (bMax - bMin <= vMax - vMin) return alignMax ? vMax - bMax : vMin - bMin;
        if (bMin > vMin) return vMin - bMin;
        if (bMax < vMax) return vMax - bMax;
        return 0.0f;
    };
    Vec2 shift{0, 0};
    if (movement != Movement::Vertical) shift.x = axis(b.x, b.XMax(), v.x, v.XMax(), false);
    if (movement != Movement::Horizontal) shift.y = axis(b.y, b.YMax(), v.y, v.YMax(), true);
    if (shift.x == 0 && shift.y == 0) return;
    const Vec3 p = c->GetTransform().LocalPosition();
    c->GetTransform().SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    // A correction means that an edge was reached, so the glide ends on that axis while the other
    // may go on.
    if (shift.x != 0) velocity.x = 0;
    if (shift.y != 0) velocity.y = 0;
}

void ScrollView::ScrollToStart() {
    Node* c = Content();
    if (!c) return;
    velocity = {0, 0};
    const Rect b = ContentBounds(), v = ViewRect();
    if (b.width <= 0 && b.height <= 0) return;
    Vec2 shift{0, 0};
    if (movement != Movement::Vertical) shift.x = v.x - b.x;
    if (movement != Movement::Horizontal) shift.y = v.YMax() - b.YMax();
    const Vec3 p = c->GetTransform().LocalPosition();
    c->GetTransform().SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    RestrictWithinBounds();
    UpdateScrollbars();
}

bool ScrollView::UnderMouse() const {
    // The nearest scroll view at or above the hit node decides, so an inner list keeps the wheel
    // from an outer one.
    for (const Node* n = WidgetCamera::HitTest(Input::MousePosition()); n; n = n->Parent())
        if (const ScrollView* view = n->GetComponent<ScrollView>()) return view == this;
    return false;
}

void ScrollView::OnPress(bool isPressed) {
    pressed = isPressed;
    if (isPressed) velocity = {0, 0};
}

void ScrollView::OnDrag(Vec2 delta) {
    const WidgetRoot* root = WidgetRoot::Of(GetNode());
    const float ppu = root ? root->PixelsPerUnit() : 1;
    const Vec3 scale = GetTransform().LossyScale();
    // Pixels become root units and then this node's units; y flips because the pointer counts
    // downwards. A drag of -30 pixels in y, at 2 pixels per unit and scale 1, moves the content up
    // by 15. A scale of 0 counts as 1 to avoid a division by zero.
    const Vec2 local{delta.x / ppu / (scale.x == 0 ? 1 : scale.x),
                     -delta.y / ppu / (scale.y == 0 ? 1 : scale.y)};
    MoveContent(local);
    const float dt = Time::UnscaledDelta() > 0 ? Time::UnscaledDelta() : 1.0f / 60;
    velocity = local / dt;
}

void ScrollView::Update() {
    const Vec2 wheel = Input::MouseWheel();
    if ((wheel.x != 0 || wheel.y != 0) && !pressed && UnderMouse()) {
        // Turning the wheel away from the user shows what lies above: the content moves down.
        velocity = {0, 0};
        MoveContent({-wheel.x * wheelStep, -wheel.y * wheelStep});
        return;
    }
    if (pressed || !momentum || (velocity.x == 0 && velocity.y == 0)) return;
    const float dt = Time::UnscaledDelta();
    MoveContent(velocity * dt);
    // Raising to the frame time makes the decay independent of the frame rate: with `dampen` at
    // 0.02, a speed of 1000 falls to 20 after one second. The cut below 1 is needed because the
    // decay alone only creeps towards zero.
    velocity = velocity * std::pow(dampen, dt);
    if (velocity.Length() < 1) velocity = {0, 0};
}

}  // namespace ss
