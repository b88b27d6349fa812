#pragma once
// Makes its node touchable: a box of `size` local units around `center`. Disabled colliders take no
// touches. With auto-size, the box follows the widget on the same node.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class BoxCollider : public Component {
    SS_COMPONENT(BoxCollider)
    BoxCollider();

    Vec3 size{100, 100, 0};
    Vec3 center{0, 0, 0};
    /// Take the size and centre of the widget on this node before every hit test.
    bool autoResizeToWidget = false;

    /// Fits the box to the widget on this node (its size and pivot); nothing without one.
    void ResizeToWidget();
    /// Whether a world point (z ignored) lies inside the box.
    bool ContainsWorldPoint(Vec3 world);
};

}  // namespace ss
