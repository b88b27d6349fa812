/*
 * Maps the chosen side to a fraction of a rectangle, then scales it by the container's or screen's
 * size to get the node's world position.
 */
#include "platform/widgets/Anchor.h"

#include "platform/core/Node.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

// Fractions count from the bottom left, y upwards.
Vec2 SideFraction(Anchor::Side s) {
    switch (s) {
        case Anchor::Side::BottomLeft:
            return {0, 0};
        case Anchor::Side::Left:
            return {0, 0.5f};
        case Anchor::Side::TopLeft:
            return {0, 1};
        case Anchor::Side::Top:
            return {0.5f, 1};
        case Anchor::Side::TopRight:
            return {1, 1};
        case Anchor::Side::Right:
            return {1, 0.5f};
        case Anchor::Side::BottomRight:
            return {1, 0};
        case Anchor::Side::Bottom:
            return {0.5f, 0};
        case Anchor::Side::Center:
            return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

}  // namespace

Anchor::Anchor() = default;

void Anchor::Reposition() {
    Vec2 min, size;
    if (const Widget* w = container.Get()) {
        const auto c = w->WorldCorners();
        // Corners 0 and 2 serve as minimum and maximum, so the rectangle is taken as axis-aligned.
        min = {c[0].x, c[0].y};
        size = {c[2].x - c[0].x, c[2].y - c[0].y};
    } else {
        const WidgetRoot* root = WidgetRoot::Of(GetNode());
        // Without a root the node stays where it is.
        if (!root) return;
        size = root->ScreenSizeInUnits();
        // The screen is centred on the origin: width 200 starts at -100.
        min = size * -0.5f;
    }
    const Vec2 f = SideFraction(side);
    // With min.x -100, width 200, Right, offsets -0.1 and 5: -100 + 200 * 0.9 + 5 = 85.
    const Vec2 p{min.x + size.x * (f.x + relativeOffset.x) + pixelOffset.x,
                 min.y + size.y * (f.y + relativeOffset.y) + pixelOffset.y};
    Transform& t = GetTransform();
    const Vec3 now = t.Position();
    // Keeps z, and skips the write when nothing moved.
    if (now.x != p.x || now.y != p.y) t.SetPosition({p.x, p.y, now.z});
}

}  // namespace ss
