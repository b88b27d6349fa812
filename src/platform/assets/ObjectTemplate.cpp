#include "platform/assets/ObjectTemplate.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace ss {

Node& ObjectTemplate::Instantiate(Node* parent, bool worldPositionStays) const {
    Engine& engine = *Engine::Current();
    Node& staging = engine.CreateNode("(template staging)");
    staging.SetActive(false);
    Node& root = staging.CreateChild(name);
    if (build) build(root);
    root.SetParent(parent, worldPositionStays);
    engine.DestroyImmediate(staging);  // empty by now: nothing in it runs any hook
    return root;
}

}  // namespace ss
