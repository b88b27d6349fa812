/*
 * Sets up particle emitters in code and joins them with a sound into the celebration template.
 * ConfettiRain, Popper and Sparks only configure an emitter on the node they are given; the
 * ParticleEffect that plays it is added by Template or Sparkle. The template's parts are set to
 * play on awake, while Sparkle returns its effect for the caller to play.
 */
#include "game/scene/CelebrationEffects.h"

#include "effects/ParticleEffect.h"
#include "effects/SoundEffect.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/particles/ParticleEmitter.h"

namespace ss {
namespace {

// The game's bright paper colours.
const std::vector<Color> kConfetti = {Color::Hex(0xFF5964), Color::Hex(0xFFD43B), Color::Hex(0x4CC36B),
                                      Color::Hex(0x35A7FF), Color::Hex(0xB07CFF), Color::Hex(0xFF8C42)};

/// Fully there for most of the life, fading out at the end.
std::vector<ColorKey> FadeAtEnd(float from) {
    // The colour stays white and only alpha drops. With `from` 0.8, a piece that lives 3 seconds
    // is opaque for 2.4 and fades during the last 0.6. Keep `from` between 0 and 1 so the keys
    // stay in order.
    return {{0, Color::White()}, {from, Color::White()}, {1, Color(1, 1, 1, 0)}};
}

ParticleEffect& AddParticleEffect(Node& node) {
    return node.AddComponent<ParticleEffect>();
}

}  // namespace

// Gives about 240 pieces: 60 at once, then 90 a second for 2 seconds. The last ones can live until
// about 5 seconds, unless the node is destroyed sooner.
ParticleEmitter& CelebrationEffects::ConfettiRain(Node& node, int depth) {
    ParticleEmitter& e = node.AddComponent<ParticleEmitter>();
    e.SetDepth(depth);
    e.duration = 2;
    e.rate = 90;
    e.bursts = {{0, 60}};
    e.area = {1100, 20};
    // Angles are in degrees, with 0 to the right and 90 up, so this points down, the same way as
    // the negative y of gravity.
    e.direction = -90;
    e.spread = 50;
    e.speedMin = 60;
    e.speedMax = 220;
    e.gravity = {0, -260};
    e.drag = 0.4f;
    e.lifetimeMin = 2.4f;
    e.lifetimeMax = 3.0f;
    e.sizeMin = 14;
    e.sizeMax = 24;
    e.aspect = 0.55f;
    e.spinMin = -400;
    e.spinMax = 400;
    e.flutter = true;
    e.startColors = kConfetti;
    e.colorOverLife = FadeAtEnd(0.8f);
    e.seed = 11;
    return e;
}

ParticleEmitter& CelebrationEffects::Popper(Node& node, float direction, int depth) {
    ParticleEmitter& e = node.AddComponent<ParticleEmitter>();
    e.SetDepth(depth);
    e.duration = 0.5f;
    // Both bursts must fall within the duration of 0.5, so lengthen it if the second one is moved
    // later.
    e.bursts = {{0, 70}, {0.35f, 40}};
    e.area = {30, 30};
    e.direction = direction;
    e.spread = 28;
    e.speedMin = 520;
    e.speedMax = 900;
    e.gravity = {0, -900};
    e.drag = 0.9f;
    e.lifetimeMin = 1.6f;
    e.lifetimeMax = 2.4f;
    e.sizeMin = 12;
    e.sizeMax = 20;
    e.aspect = 0.6f;
    e.spinMin = -600;
    e.spinMax = 600;
    e.flutter = true;
    e.startColors = kConfetti;
    e.colorOverLife = FadeAtEnd(0.75f);
    // A direction past straight up leans left. The left popper at 68 gets 17 and the right one at
    // 112 gets 23, so the two do not throw the same pattern.
    e.seed = direction > 90 ? 23 : 17;
    return e;
}

ParticleEmitter& CelebrationEffects::Sparks(Node& node, int depth) {
    ParticleEmitter& e = node.AddComponent<ParticleEmitter>();
    e.SetDepth(depth);
    e.duration = 0.3f;
    e.bursts = {{0, 22}};
    // A full circle, which is why no direction is set here.
    e.spread = 360;
    e.speedMin = 70;
    e.speedMax = 210;
    e.drag = 2.5f;
    e.gravity = {0, -60};
    e.lifetimeMin = 0.45f;
    e.lifetimeMax = 0.8f;
    e.sizeMin = 7;
    e.sizeMax = 13;
    e.spinMin = -180;
    e.spinMax = 180;
    // A spark of size 10 starts at 6, swells to 12 after a fifth of its life and shrinks to 2.
    e.sizeOverLife = AnimationCurve::Polyline({{0, 0.6f}, {0.2f, 1.2f}, {1, 0.2f}});
    e.startColors = {Color::Hex(0xFFD43B), Color::Hex(0xFFF3A6), Color::White()};
    e.colorOverLife = FadeAtEnd(0.5f);
    e.seed = 5;
    return e;
}

const ObjectTemplate& CelebrationEffects::Template() {
    // Made once, on the first call, and kept until the program ends, so callers may hold a plain
    // pointer to it. The builder captures nothing and works only on the root it is given.
    static const ObjectTemplate t("CelebrationEffects", [](Node& root) {
        constexpr int kDepth = 30;
        Node& rain = root.CreateChild("Confetti");
        rain.GetTransform().SetLocalPosition({0, 420, 0});
        ConfettiRain(rain, kDepth);
        AddParticleEffect(rain).playOnAwake = true;
        // The directions mirror each other around 90, 22 degrees to either side, so both poppers
        // fire inwards and up.
        const struct {
            const char* name;
            Vec2 at;
            float direction;
        } poppers[] = {{"PopperLeft", {-470, -390}, 68}, {"PopperRight", {470, -390}, 112}};
        for (const auto& p : poppers) {
            Node& n = root.CreateChild(p.name);
            n.GetTransform().SetLocalPosition({p.at.x, p.at.y, 0});
            Popper(n, p.direction, kDepth + 1);
            AddParticleEffect(n).playOnAwake = true;
        }
        Node& sound = root.CreateChild("Sound");
        sound.AddComponent<AudioSource>();
        SoundEffect& cheer = sound.AddComponent<SoundEffect>();
        // If the clip cannot be loaded, the sound node is still built without one and the confetti
        // is unaffected.
        if (AudioClip* clip = Resources::Load<AudioClip>("Sounds/Celebration"))
            cheer.clip = Handle<AudioClip>(*clip);
        cheer.playOnAwake = true;
    });
    return t;
}

// Each call adds another child, so keep the returned effect and replay it.
ParticleEffect& CelebrationEffects::Sparkle(Node& parent, int depth) {
    Node& n = parent.CreateChild("Sparkle");
    Sparks(n, depth);
    return AddParticleEffect(n);
}

}  // namespace ss
