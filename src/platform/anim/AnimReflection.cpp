#include "platform/anim/AnimReflection.h"

#include "platform/anim/Animator.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/SpriteSheetAnimation.h"

namespace ss {

void RegisterAnimReflection() {
    Animator::RegisterType();
    SpriteRenderer::RegisterType();
    SpriteSheetAnimation::RegisterType();
}

}  // namespace ss
