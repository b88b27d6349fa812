#pragma once
// The effects of the celebration and of a lit star, built in code. The celebration's template holds
// the confetti (particle effects) and its sound (a sound effect), each playing when created; the
// celebration instantiates it for as long as it shows. Positions are design units around the screen's
// centre.

namespace ss {

class Node;
class ObjectTemplate;
class ParticleEffect;
class ParticleEmitter;

class CelebrationEffects {
  public:
    /// "CelebrationEffects": confetti falling from the top, two poppers from the bottom corners, and
    /// the "Sounds/Celebration" clip.
    static const ObjectTemplate& Template();
    /// A short burst of gold sparks on a new child "Sparkle" of `parent`, played by code.
    static ParticleEffect& Sparkle(Node& parent, int depth);

    /// The emitters alone (the gallery shows them too).
    static ParticleEmitter& ConfettiRain(Node& node, int depth);
    static ParticleEmitter& Popper(Node& node, float direction, int depth);
    static ParticleEmitter& Sparks(Node& node, int depth);
};

}  // namespace ss
