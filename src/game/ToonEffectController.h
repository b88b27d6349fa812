#pragma once
// The celebration: every sprite-sheet animation of the collection plays at once, with one sound, for
// `TimeToShow` seconds while touches are blocked and a game window is marked open. Its effects
// template (confetti and sound, playing when created) is instantiated under this node for that time.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace ss {

class ObjectTemplate;
class SpriteSheetAnimation;

class ToonEffectController : public Component {
    SS_COMPONENT(ToonEffectController)
    ToonEffectController();

    // Set when the scene is built.
    /// Each on its own node.
    std::vector<Handle<SpriteSheetAnimation>> EffectsCollection;
    Handle<Node> blockCollider;
    /// Seconds of scaled time.
    float TimeToShow = 1;
    /// Plays the celebration sound (the audio source on this node); called once per celebration.
    std::function<void()> PlaySound;
    /// Effects shown for the celebration's time (may be empty). Not owned: templates live for the run.
    const ObjectTemplate* effectsTemplate = nullptr;

    float TimeToShowEffect() const { return TimeToShow; }

    /// Starts the celebration.
    void SetActiveList();

  private:
    Routine Show(Handle<SpriteSheetAnimation> effect, float time);
    Routine ShowEffects(Handle<Node> effects, float time);
};

}  // namespace ss
