#pragma once
// What the event system tells a pointer handler: which pointer, where, and what it went down on.

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace ss {

struct PointerEventData {
    int pointerId = 0;
    /// Screen pixels, origin at the top left.
    Vec2 position;
    /// The node whose graphic the pointer went down on.
    Handle<Node> pressed;
};

}  // namespace ss
