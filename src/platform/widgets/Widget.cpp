/*
 * Holds a widget's size, look and pivot and turns them into draw commands. Setters skip an
 * unchanged value and otherwise ask for a redraw. Fill passes LocalRect and FinalColor to
 * EmitQuad, which maps the corners to the screen and adds one command to the list.
 */
#include "platform/widgets/Widget.h"

#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/Panel.h"

namespace ss {

Vec2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

// The child's axes are scaled, rotated, then mapped as directions without the translation; its
// position is mapped with it. Under a parent of scale 2 placed at x = 10, a child at x = 3 lands
// at 2 * 3 + 10 = 16.
WidgetAffine WidgetAffine::Then(Vec3 position, Quat rotation, Vec3 scale) const {
    WidgetAffine out;
    // An unrotated child has its scaled axes already, so the three rotations are skipped.
    const bool plain = rotation == Quat::Identity();
    const Vec3 ax = plain ? Vec3{scale.x, 0, 0} : rotation.Rotate({scale.x, 0, 0});
    const Vec3 ay = plain ? Vec3{0, scale.y, 0} : rotation.Rotate({0, scale.y, 0});
    const Vec3 az = plain ? Vec3{0, 0, scale.z} : rotation.Rotate({0, 0, scale.z});
    out.cx = ApplyVector(ax);
    out.cy = ApplyVector(ay);
    out.cz = ApplyVector(az);
    out.t = Apply(position);
    return out;
}

Widget::Widget() = default;

void Widget::SetWidth(float w) {
    if (w == width) return;
    width = w < 0 ? 0 : w;
    MarkAsChanged();
}

void Widget::SetHeight(float h) {
    if (h == height) return;
    height = h < 0 ? 0 : h;
    MarkAsChanged();
}

void Widget::SetDepth(int value) {
    if (value == depth) return;
    depth = value;
    MarkAsChanged();
}

void Widget::SetColor(Color c) {
    if (c == color) return;
    color = c;
    MarkAsChanged();
}

void Widget::SetAlpha(float value) {
    if (value == alpha) return;
    alpha = value;
    MarkAsChanged();
}

void Widget::SetPivot(Pivot value) {
    if (value == pivot) return;
    pivot = value;
    MarkAsChanged();
}

Rect Widget::LocalRect() const {
    const Vec2 p = PivotOffset(pivot);
    // A Top pivot on a 100 x 40 widget gives x = -50, y = -40, so the rectangle hangs below the
    // node.
    return {-p.x * width, -p.y * height, width, height};
}

std::array<Vec3, 4> Widget::WorldCorners() const {
    const Rect r = LocalRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.XMax(), r.y, 0})};
}

Panel* Widget::GetPanel() const {
    return GetNode().GetComponentInParent<Panel>();
}

void Widget::MarkAsChanged() {
    Engine::MarkSceneChanged();
}

Color Widget::FinalColor(const WidgetDrawContext& context) const {
    Color c = color;
    // The three alphas multiply: 0.5 in the colour, 0.5 on the widget and 0.8 from the panels give
    // 0.2.
    c.a *= alpha * context.alpha;
    return c;
}

void Widget::EmitQuad(DrawList& list, const WidgetDrawContext& context, Rect local, Rect uv,
                      const Texture* texture, Color tint) const {
    DrawCommand cmd;
    cmd.kind = texture ? DrawCommand::Kind::Textured : DrawCommand::Kind::Solid;
    if (texture) cmd.texture = Handle<Texture>(const_cast<Texture*>(texture));
    cmd.uv = uv;
    const WidgetAffine& a = context.toScreen;
    // YMax is the top edge because local y points up. The corners go in as top-left, top-right,
    // bottom-right, bottom-left, which is not the order WorldCorners uses.
    const Vec3 tl = a.Apply({local.x, local.YMax(), 0}), tr = a.Apply({local.XMax(), local.YMax(), 0});
    const Vec3 br = a.Apply({local.XMax(), local.y, 0}), bl = a.Apply({local.x, local.y, 0});
    cmd.corners = {tl.XY(), tr.XY(), br.XY(), bl.XY()};
    cmd.color = tint;
    cmd.clipped = context.clipped;
    cmd.clip = context.clip;
    list.Add(std::move(cmd));
}

void Widget::Fill(DrawList& list, const WidgetDrawContext& context) {
    if (!drawSolid) return;
    const Color c = FinalColor(context);
    // A fully transparent widget adds no command at all.
    if (c.a <= 0) return;
    EmitQuad(list, context, LocalRect(), {0, 0, 1, 1}, nullptr, c);
}

}  // namespace ss
