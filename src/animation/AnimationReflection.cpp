/*
 * Runs the static RegisterType of four animation components in turn; another reflected component
 * in this folder needs its own line.
 */
#include "animation/AnimationReflection.h"

#include "animation/DragHandHint.h"
#include "animation/StripManager.h"
#include "animation/SwipeHandHint.h"
#include "animation/TapHandHint.h"

namespace ss {

void RegisterAnimationReflection() {
    DragHandHint::RegisterType();
    StripManager::RegisterType();
    SwipeHandHint::RegisterType();
    TapHandHint::RegisterType();
}

}  // namespace ss
