#include "platform/widgets/BoxCollider.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/widgets/Widget.h"

namespace ss {

BoxCollider::BoxCollider() = default;

void BoxCollider::ResizeToWidget() {
    const Widget* w = GetNode().GetComponent<Widget>();
    if (!w) return;
    const Rect r = w->LocalRect();
    size = {r.width, r.height, 0};
    center = {r.x + r.width / 2, r.y + r.height / 2, 0};
}

bool BoxCollider::ContainsWorldPoint(Vec3 world) {
    if (autoResizeToWidget) ResizeToWidget();
    const Transform& t = GetTransform();
    // Project along the node's z axis: find the local point with z = center.z under the world x, y.
    Vec3 local = t.InverseTransformPoint({world.x, world.y, t.Position().z});
    return std::fabs(local.x - center.x) <= size.x / 2 && std::fabs(local.y - center.y) <= size.y / 2;
}

}  // namespace ss
