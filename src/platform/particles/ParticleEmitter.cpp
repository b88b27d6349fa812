/*
 * Simulates short-lived particles in the node's local space and draws each as one quad. Update
 * passes the frame's time to Simulate, which emits by bursts and rate, then ages and moves the
 * living particles; Fill turns them into draw commands. Play resets the generator and the cycle
 * state, so equal settings and equal time steps repeat the same run. All random values come from
 * one generator through Uniform, which makes the order of draws part of the result.
 */
#include "platform/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"
#include "platform/render/DrawList.h"

namespace ss {

ParticleEmitter::ParticleEmitter() : random(seed) {}

void ParticleEmitter::RegisterType() {
    Reflection::Register<ParticleEmitter>("ParticleEmitter")
        .Base("Widget")
        .Member<float>("rate", &ParticleEmitter::rate)
        .Member<bool>("looping", &ParticleEmitter::looping)
        .Member<Handle<Sprite>>("sprite", &ParticleEmitter::sprite)
        .Field<int>(
            "particleCount", [](const ParticleEmitter& e) { return e.ParticleCount(); }, nullptr)
        .Field<bool>(
            "isEmitting", [](const ParticleEmitter& e) { return e.IsEmitting(); }, nullptr)
        .Method("Play", [](ParticleEmitter& e) { e.Play(); })
        .Method("Stop", [](ParticleEmitter& e) { e.Stop(); });
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::Update() {
    Simulate(Time::Delta());
}

void ParticleEmitter::Play() {
    particles.clear();
    random.seed(seed);
    emitting = true;
    cycleTime = 0;
    rateCarry = 0;
    // The generator and counters must be reset before the first bursts, which draw from the one
    // and add to the other.
    emitted = 0;
    // Bursts at the very start of a cycle come out at once.
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0) Emit(b.count);
    Engine::MarkSceneChanged();
}

// The cycle time stays where it was, but Play does not resume from it; it starts over.
void ParticleEmitter::Stop() {
    emitting = false;
}

void ParticleEmitter::Clear() {
    particles.clear();
    Engine::MarkSceneChanged();
}

// The top 24 bits divided by 2^24 fit a float exactly and give u from 0 up to but not including 1.
// With min 10 and max 20, u = 0.5 gives 15. A number is drawn even when min equals max.
float ParticleEmitter::Uniform(float min, float max) {
    // Our own mapping of the generator's bits, so a seed gives the same numbers with any library.
    const float u = static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
    return min + (max - min) * u;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // Particles over the limit are dropped, not queued, and use up no random numbers.
        if (static_cast<int>(particles.size()) >= maxParticles) return;
        Particle p;
        // Reordering, adding or removing a draw from here on changes what every seed produces.
        p.position = {Uniform(-area.x / 2, area.x / 2), Uniform(-area.y / 2, area.y / 2)};
        // With direction 90 and spread 30 the angle lies between 75 and 105 degrees.
        const float angle = (direction + Uniform(-spread / 2, spread / 2)) * kDegToRad;
        const float speed = Uniform(speedMin, speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The lower bound keeps the division of age by lifetime in Fill defined.
        p.lifetime = std::max(0.001f, Uniform(lifetimeMin, lifetimeMax));
        p.size = Uniform(sizeMin, sizeMax);
        p.angle = Uniform(0, 360);
        p.spin = Uniform(spinMin, spinMax);
        if (!startColors.empty()) {
            const auto n = static_cast<float>(startColors.size());
            const auto index = std::min(startColors.size() - 1, static_cast<std::size_t>(Uniform(0, n)));
            p.color = startColors[index];
        }
        particles.push_back(p);
        ++emitted;
    }
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0) return;
    if (emitting) {
        const float from = cycleTime;
        const float to = from + seconds;
        // The interval leaves out its start and includes its end, so a burst at 0.5 fires once
        // when steps run from 0.4 to 0.5 and on to 0.6. Bursts at 0 are left to Play and to the
        // loop restart below.
        for (const ParticleBurst& b : bursts)
            if (b.time > from && b.time <= to && b.time <= duration) Emit(b.count);
        // The fraction is carried over: at rate 50 and steps of 0.016 s each step adds 0.8, so the
        // first emits none and the second, at 1.6, emits one and keeps 0.6.
        rateCarry += rate * seconds;
        const int n = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(n);
        Emit(n);
        cycleTime = to;
        // Frame times do not add up exactly: a cycle ends within a microsecond of its duration.
        if (duration > 0 && cycleTime >= duration - 1e-6f) {
            if (looping) {
                // The overshoot counts towards the next cycle: 1.05 s of a 1 s cycle continues at
                // 0.05. Bursts up to there fire now, because the next step only looks at later
                // times. The clamp covers a cycle ended slightly early by the tolerance.
                cycleTime = std::max(0.0f, cycleTime - duration);
                for (const ParticleBurst& b : bursts)
                    if (b.time <= cycleTime) Emit(b.count);
            } else {
                emitting = false;
            }
        }
    }
    // With drag 2 a step of 0.1 s keeps 0.8 of the speed. Clamping at 0 makes a long step stop the
    // particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal moves no others but changes the drawing
            // order. The index stays, because the particle moved here has not been advanced yet.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position = p.position + p.velocity * seconds;
        p.angle += p.spin * seconds;
        ++i;
    }
    if (!particles.empty() || emitting) Engine::MarkSceneChanged();
}

// Expects keys in ascending time. Before the first key and after the last the end colours hold;
// between keys at 0 and 0.5, a life of 0.25 gives an even mix.
Color ParticleEmitter::ColorAt(float life) const {
    if (colorOverLife.empty()) return Color::White();
    if (life <= colorOverLife.front().time) return colorOverLife.front().color;
    for (std::size_t i = 1; i < colorOverLife.size(); ++i) {
        const ColorKey& b = colorOverLife[i];
        if (life > b.time) continue;
        const ColorKey& a = colorOverLife[i - 1];
        const float span = b.time - a.time;
        return Color::Lerp(a.color, b.color, span > 0 ? (life - a.time) / span : 1);
    }
    return colorOverLife.back().color;
}

void ParticleEmitter::Fill(DrawList& list, const WidgetDrawContext& context) {
    if (particles.empty()) return;
    const Color tint = FinalColor(context);
    if (tint.a <= 0) return;
    Sprite* s = sprite.Get();
    Texture* tex = s ? s->GetTexture() : nullptr;
    Rect uv{0, 0, 1, 1};
    if (tex && tex->Width() > 0 && tex->Height() > 0) {
        const Rect px = s->PixelRect();
        const float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
        // Pixels become fractions of the texture: x 64 in a texture 256 wide is 0.25. A missing or
        // zero-sized texture takes the other branch, which avoids dividing by zero.
        uv = {px.x / tw, px.y / th, px.width / tw, px.height / th};
    } else {
        tex = nullptr;
    }
    const WidgetAffine& a = context.toScreen;
    // One command is reused for all particles; only corners and colour change in the loop.
    DrawCommand cmd;
    cmd.kind = tex ? DrawCommand::Kind::Textured : DrawCommand::Kind::Solid;
    if (tex) cmd.texture = Handle<Texture>(tex);
    cmd.uv = uv;
    cmd.clipped = context.clipped;
    cmd.clip = context.clip;
    const bool sized = !sizeOverLife.Keys().empty();
    for (const Particle& p : particles) {
        const float life = p.age / p.lifetime;
        const float size = p.size * (sized ? sizeOverLife.Evaluate(life) : 1.0f);
        if (size <= 0) continue;
        const Color over = ColorAt(life);
        Color c{p.color.r * over.r * tint.r, p.color.g * over.g * tint.g, p.color.b * over.b * tint.b,
                p.color.a * over.a * tint.a};
        if (c.a <= 0) continue;
        const float rad = p.angle * kDegToRad;
        float hx = size * aspect / 2;
        const float hy = size / 2;
        float cs = std::cos(rad), sn = std::sin(rad);
        if (flutter) {
            // The width follows the cosine of the spin angle: half at 60 degrees, and never under
            // 15 percent, so an edge-on particle stays visible.
            hx *= std::max(0.15f, std::abs(cs));
            cs = 1;
            sn = 0;
        }
        auto corner = [&](float x, float y) {
            const Vec3 v{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs, 0};
            return a.Apply(v).XY();
        };
        cmd.corners = {corner(-hx, hy), corner(hx, hy), corner(hx, -hy), corner(-hx, -hy)};
        cmd.color = c;
        list.Add(cmd);
    }
}

}  // namespace ss
