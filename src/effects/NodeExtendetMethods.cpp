/*
 * Adds template instances to the scene tree and removes nodes or components, choosing immediate
 * destruction outside play mode and the engine's deferred kind during play. Remove and
 * RemoveAllChild go through the same Destroy.
 */
#include "effects/NodeExtendetMethods.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"

namespace ss {

Node* NodeExtendetMethods::AddChild(Node* parent, const ObjectTemplate* objectTemplate,
                                    bool worldPositionStays) {
    if (!objectTemplate) return nullptr;
    Node& node = objectTemplate->Instantiate(parent, worldPositionStays);
    if (!parent) return &node;
    // Overrides the placement Instantiate gave, so under a parent worldPositionStays does not
    // affect the final local transform.
    node.GetTransform().ResetLocal();
    node.SetLayer(parent->Layer());
    return &node;
}

void NodeExtendetMethods::Destroy(Node* node) {
    if (!node) return;
    Engine& engine = *Engine::Current();
    if (!Application::IsPlaying()) {
        engine.DestroyImmediate(*node);
        return;
    }
    engine.Destroy(*node);
}

void NodeExtendetMethods::Destroy(Component* component) {
    if (!component) return;
    Engine& engine = *Engine::Current();
    if (!Application::IsPlaying()) {
        engine.DestroyImmediate(*component);
        return;
    }
    engine.Destroy(*component);
}

void NodeExtendetMethods::Remove(Node& root, const Node* child) {
    if (!child) return;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (&root.Child(i) == child) {
            Destroy(&root.Child(i));
            // Returns right after destroying, since the child list has just changed under the
            // index.
            return;
        }
    }
}

void NodeExtendetMethods::RemoveAllChild(Node& node) {
    while (node.ChildCount() > 0) {
        const std::size_t before = node.ChildCount();
        // Takes index 0 each time because the list shrinks: three children go 3, 2, 1, 0, where a
        // rising index would skip some.
        Destroy(&node.Child(0));
        // Destroy detaches at once; should a child ever stay listed, stop rather than spin.
        if (node.ChildCount() >= before) return;
    }
}

}  // namespace ss
