/*
 * Builds node trees from a stored factory, either as a fresh copy moved to its parent or as one
 * inactive tree kept for reading.
 */
#include "platform/assets/ObjectTemplate.h"

#include "platform/core/Engine.h"

namespace ss {

Node& ObjectTemplate::Instantiate(Node* parent, bool worldPositionStays) const {
    Engine& engine = *Engine::Current();
    Node& staging = engine.CreateNode("(template staging)");
    staging.SetActive(false);
    Node& root = staging.CreateChild(Name());
    if (build) build(root);
    root.SetParent(parent, worldPositionStays);
    engine.DestroyImmediate(staging);  // empty by now: nothing in it runs any hook
    return root;
}

Node& ObjectTemplate::Prototype() const {
    // A holder that is marked for destruction, or no longer has exactly one child, is not reused:
    // a new prototype is built and replaces it.
    if (Node* holder = prototypeHolder.Get();
        holder && !holder->DestroyRequested() && holder->ChildCount() == 1)
        return holder->Child(0);
    Node& holder = Node::Create(Name() + " (prototype)");
    holder.SetActive(false);
    prototypeHolder = &holder;
    Node& root = holder.CreateChild(Name());
    if (build) build(root);
    return root;
}

}  // namespace ss
