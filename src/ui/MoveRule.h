#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace ss {

class Node;

/// One object the aspect-ratio mover places between its default and its maximum position.
struct MoveRule {
    /// Captured when the mover is created.
    Vec3 DefaultLocalPosition;
    Vec3 MaxLocalPosition;
    Handle<Node> ObjectToMove;
};

}  // namespace ss
