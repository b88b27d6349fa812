#pragma once
// Operations on scene nodes: adding an instance of a template as a child with its local placement reset,
// and destroying children so that they leave the parent's child list at once.

#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Node.h"

namespace ss {

class NodeExtendetMethods {
  public:
    /// A new instance of `objectTemplate`, or nullptr when there is no template. With a parent, the
    /// instance is attached under it (keeping its world placement during the attach when
    /// `worldPositionStays`), then gets local position zero, rotation identity, scale one and the
    /// parent's layer. Without a parent it is returned unattached, with the template's own placement.
    static Node* AddChild(Node* parent, const ObjectTemplate* objectTemplate, bool worldPositionStays = true);

    /// AddChild, answering the T on the new instance's root (nullptr when there is none).
    template <class T>
    static T* AddChildByComponent(Node* parent, const ObjectTemplate* objectTemplate,
                                  bool worldPositionStays = true) {
        Node* node = AddChild(parent, objectTemplate, worldPositionStays);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// Nothing for nullptr. In play mode a node is detached from its parent at once and destroyed at the
    /// end of the frame; outside play mode (editor tooling) it is destroyed at once.
    static void Destroy(Node* node);
    static void Destroy(Component* component);

    /// Destroys (as Destroy) the first direct child of `root` that is `child`; nothing otherwise.
    static void Remove(Node& root, const Node* child);
    /// Destroys (as Destroy) every child; the node has none when this returns.
    static void RemoveAllChild(Node& node);
};

}  // namespace ss
