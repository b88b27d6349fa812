/*
 * Picks a template by the runtime type of the hint in its prototype, then copies it under the
 * factory's node.
 */
#include "animation/HandHintFactory.h"

namespace ss {

Node* HandHintFactory::Instantiate(const std::type_info& kind) {
    for (const ObjectTemplate* t : HintsTemplates) {
        if (!t) continue;
        const HandHintBase* hint = t->Prototype().GetComponentInChildren<HandHintBase>(true);
        // typeid compares the dynamic type, so a hint class derived from the requested kind does
        // not match.
        if (!hint || typeid(*hint) != kind) continue;
        Node& copy = t->Instantiate(&GetNode(), true);
        copy.GetTransform().SetLocalScale(Vec3::One());
        copy.GetTransform().SetLocalPosition(Vec3::Zero());
        return &copy;
    }
    return nullptr;
}

}  // namespace ss
