/*
 * Adds states to the controller and looks them up by name in list order, so the first of two equal
 * names is found.
 */
#include "platform/anim/AnimatorController.h"

namespace ss {

// The reference points into the states vector, so adding another state may invalidate it.
AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    states.push_back({std::move(name), std::move(clip), 1, {}});
    return states.back();
}

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace ss
