#pragma once
// Makes hand hints from its templates, one per kind: CreateHint<TapHandHint>() and so on.

#include <typeinfo>
#include <vector>

#include "animation/HandHintBase.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/core/Component.h"

namespace ss {

class HandHintFactory : public Component {
    SS_COMPONENT(HandHintFactory)

    /// Each a root node whose child carries one kind of hint. Not owned: templates live for the run.
    std::vector<const ObjectTemplate*> HintsTemplates;

    /// A copy of the first template whose hint is exactly a T, placed under this node at local zero with
    /// scale one; its T. nullptr when no template holds that kind.
    template <class T>
    T* CreateHint() {
        Node* copy = Instantiate(typeid(T));
        return copy ? copy->GetComponentInChildren<T>(true) : nullptr;
    }

  private:
    Node* Instantiate(const std::type_info& kind);
};

}  // namespace ss
