#pragma once
// Component lookup by any type, interfaces included.

#include "platform/core/Node.h"

namespace ss {

class NodeExtensions {
  public:
    /// The first component on the node that is a T (T may be an interface type), or nullptr.
    template <class T>
    static T* GetGenericComponent(const Node& node) {
        return node.GetComponent<T>();
    }
};

}  // namespace ss
