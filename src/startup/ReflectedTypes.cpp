/*
 * Gathers the registration calls of the separate folders behind one flag, so that repeated calls
 * cost only a check.
 */
#include "startup/ReflectedTypes.h"

#include "animation/AnimationReflection.h"
#include "effects/EffectsReflection.h"
#include "gallery/GalleryReflection.h"
#include "game/GameReflection.h"
#include "platform/anim/AnimReflection.h"
#include "platform/audio/AudioReflection.h"
#include "platform/canvas/CanvasReflection.h"
#include "platform/particles/ParticlesReflection.h"
#include "platform/physics/PhysicsReflection.h"
#include "platform/widgets/Widget.h"
#include "promotion/PromotionReflection.h"
#include "ui/UiReflection.h"

namespace ss {

void RegisterReflectedTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the calls, so a nested call returns at once. The flag has no lock: the first call
    // must not run on two threads together.
    registered = true;
    // In the order of src/layers.txt.
    RegisterPhysicsReflection();
    RegisterAudioReflection();
    RegisterWidgetReflection();
    RegisterAnimReflection();
    RegisterParticlesReflection();
    RegisterCanvasReflection();
    RegisterEffectsReflection();
    RegisterAnimationReflection();
    RegisterPromotionReflection();
    RegisterUiReflection();
    RegisterGameReflection();
    // A new folder's call belongs at its layer's place in this sequence, not simply at the end.
    RegisterGalleryReflection();
}

}  // namespace ss
