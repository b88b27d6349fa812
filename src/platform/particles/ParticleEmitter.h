#pragma once
// A particle emitter drawn by the widget renderer: particles leave the node at a rate and in bursts,
// fly with a start speed in a direction with some spread, fall with gravity, spin, and change size and
// colour over their life. The same seed gives the same particles, frame for frame.
//
// Units: positions, sizes and speeds are the node's local units (per second, per second squared);
// angles in degrees, 90 pointing up; times in seconds of scaled game time. Particles live in the
// emitter's local space (they move with the node).

#include <cstdint>
#include <random>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Handle.h"
#include "platform/widgets/Widget.h"

namespace ss {

struct ParticleBurst {
    float time = 0;  // seconds into each emission cycle
    int count = 0;
};

struct ColorKey {
    float time = 0;  // 0..1 of the particle's life
    Color color = Color::White();
};

class ParticleEmitter : public Widget {
    SS_COMPONENT(ParticleEmitter)
    ParticleEmitter();

    // --- emission ---
    /// Seconds of one emission cycle; a looping emitter starts the next cycle (and its bursts) at once.
    float duration = 1;
    bool looping = false;
    /// Starts playing when the component is enabled.
    bool playOnEnable = false;
    /// Particles per second while emitting.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    /// New particles appear at random inside this box around the node (0, 0: at the node).
    Vec2 area{0, 0};
    int maxParticles = 500;
    std::uint32_t seed = 1;

    // --- each particle ---
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 100, speedMax = 100;
    float direction = 90;
    /// The direction varies by up to half this either way.
    float spread = 0;
    Vec2 gravity{0, 0};
    /// Fraction of the speed lost per second.
    float drag = 0;
    float sizeMin = 10, sizeMax = 10;
    /// Width over height of each particle's quad.
    float aspect = 1;
    float spinMin = 0, spinMax = 0;
    /// Instead of turning in the plane, each particle flutters like paper turning over: its quad stays
    /// upright and its width follows the spin. Upright quads are much cheaper for a software renderer.
    bool flutter = false;
    /// Multiplies the size over the life (0..1); 1 throughout when empty.
    AnimationCurve sizeOverLife;
    /// Multiplies the colour over the life; white throughout when empty.
    std::vector<ColorKey> colorOverLife;
    /// Each particle takes one of these at random (white when empty).
    std::vector<Color> startColors;
    /// Drawn from this sprite's picture; a solid quad without one.
    Handle<Sprite> sprite;

    /// Starts a fresh emission from the seed (clears living particles).
    void Play();
    /// Ends emission; living particles finish their lives.
    void Stop();
    void Clear();
    /// Emits `count` particles now (whether playing or not).
    void Emit(int count);
    /// Advances `seconds`: emission, then motion and ageing (what Update does with the frame's time).
    void Simulate(float seconds);

    bool IsEmitting() const { return emitting; }
    /// Emitting or still showing particles.
    bool IsAlive() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    long TotalEmitted() const { return emitted; }

    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 1, angle = 0, spin = 0;
        Color color = Color::White();
    };
    const std::vector<Particle>& Particles() const { return particles; }

    void Fill(DrawList& list, const WidgetDrawContext& context) override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    float Uniform(float min, float max);
    Color ColorAt(float life) const;

    std::vector<Particle> particles;
    std::mt19937 random;
    bool emitting = false;
    float cycleTime = 0;
    float rateCarry = 0;
    long emitted = 0;
};

}  // namespace ss
