/*
 * Drives a ParticleEmitter by hand and checks its counts, repeatability, motion, looping and
 * drawing. A test takes a configured emitter from the fixture, adjusts it, and calls Play, which
 * emits the burst due at time zero at once. Simulate then advances it by an explicit time, so
 * results do not depend on a real clock, and Fill turns the live particles into draw commands.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/DrawList.h"

namespace ss {
namespace {

class ParticleEmitterTest : public ::testing::Test {
  protected:
    // Every call makes a new node, so two calls give separate emitters with equal settings. The
    // seed is left at its default, which lets two such emitters run alike.
    ParticleEmitter& Emitter() {
        ParticleEmitter& e = engine.CreateNode("Confetti").AddComponent<ParticleEmitter>();
        e.rate = 50;
        e.duration = 1;
        e.bursts = {{0, 20}, {0.5f, 10}};
        e.lifetimeMin = 0.5f;
        e.lifetimeMax = 1.5f;
        e.speedMin = 100;
        e.speedMax = 300;
        e.spread = 90;
        e.gravity = {0, -400};
        return e;
    }
    Engine engine;
};

TEST_F(ParticleEmitterTest, CountsFollowRateBurstsAndLifetimes) {
    ParticleEmitter& e = Emitter();
    e.Play();
    EXPECT_EQ(e.ParticleCount(), 20);  // the burst at 0
    for (int i = 0; i < 30; ++i) e.Simulate(1.0f / 60);
    EXPECT_EQ(e.TotalEmitted(), 20 + 10 + 25);  // burst, burst at 0.5 s, 50 per second for 0.5 s
    for (int i = 0; i < 30; ++i) e.Simulate(1.0f / 60);
    // The second half adds 25 by rate and no burst, so the whole cycle comes to 80.
    EXPECT_EQ(e.TotalEmitted(), 20 + 10 + 50);
    EXPECT_FALSE(e.IsEmitting());  // not looping: one cycle
    for (int i = 0; i < 120; ++i) e.Simulate(1.0f / 60);
    EXPECT_EQ(e.ParticleCount(), 0);  // every life is at most 1.5 s
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(ParticleEmitterTest, SameSeedGivesTheSameParticlesAnotherSeedOthers) {
    ParticleEmitter& a = Emitter();
    ParticleEmitter& b = Emitter();
    a.Play();
    b.Play();
    // 40 frames are about 0.67 s, long enough to pass the burst at 0.5 s and the shortest
    // lifetime, so emission and expiry both come into the comparison.
    for (int i = 0; i < 40; ++i) {
        a.Simulate(1.0f / 60);
        b.Simulate(1.0f / 60);
    }
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    for (int i = 0; i < a.ParticleCount(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].lifetime, b.Particles()[i].lifetime);
    }
    const int alive = a.ParticleCount();
    b.seed = 7;
    b.Play();
    for (int i = 0; i < 40; ++i) b.Simulate(1.0f / 60);
    EXPECT_NE(b.ParticleCount() == alive && b.Particles()[0].position == a.Particles()[0].position, true);
    a.Play();  // a replay starts again from the seed
    for (int i = 0; i < 40; ++i) a.Simulate(1.0f / 60);
    EXPECT_EQ(a.ParticleCount(), alive);
}

TEST_F(ParticleEmitterTest, GravityBendsTheFlightAndSpreadStaysInsideItsCone) {
    ParticleEmitter& e = Emitter();
    // With rate and gravity at zero, the burst's particles fly straight, so their positions still
    // show the launch direction.
    e.bursts = {{0, 200}};
    e.rate = 0;
    e.gravity = {0, 0};
    e.Play();
    e.Simulate(0.1f);
    for (const auto& p : e.Particles()) {
        // Direction 90 with 90 of spread: between 45 and 135 degrees, so |x| <= y.
        EXPECT_LE(std::abs(p.position.x), p.position.y + 1e-3f);
    }
    // Launch speed is at most 300 upwards, and 4000 over 0.4 s takes away 1600, so even the
    // fastest particle ends up falling at about 1300.
    e.gravity = {0, -4000};
    e.Simulate(0.4f);
    for (const auto& p : e.Particles()) EXPECT_LT(p.velocity.y, 0);
}

TEST_F(ParticleEmitterTest, LoopingRestartsItsBurstsAndStopEndsEmissionOnly) {
    ParticleEmitter& e = Emitter();
    e.rate = 0;
    e.looping = true;
    // Lives of 10 s outlast the 3.5 s simulated here, so no particle expires and the count can
    // change only through emission.
    e.lifetimeMin = e.lifetimeMax = 10;
    e.Play();
    // 0.25 is exact in binary, so ten steps add up to 2.5 without rounding and reach the last
    // burst.
    for (int i = 0; i < 10; ++i) e.Simulate(0.25f);  // 2.5 s: bursts at 0, .5, 1, 1.5, 2, 2.5
    EXPECT_EQ(e.TotalEmitted(), 3 * 20 + 3 * 10);
    e.Stop();
    const int alive = e.ParticleCount();
    e.Simulate(1);
    EXPECT_EQ(e.ParticleCount(), alive);
    EXPECT_TRUE(e.IsAlive());
}

TEST_F(ParticleEmitterTest, DrawsOneQuadPerVisibleParticleFadingOverLife) {
    ParticleEmitter& e = Emitter();
    e.colorOverLife = {{0, Color::White()}, {1, Color(1, 1, 1, 0)}};
    e.Play();
    DrawList list;
    WidgetDrawContext context;
    e.Fill(list, context);
    ASSERT_EQ(list.Commands().size(), 20u);
    EXPECT_FLOAT_EQ(list.Commands()[0].color.a, 1);
    e.Simulate(0.25f);
    // Emptied so that the loop below sees only the commands of the second Fill, not the opaque
    // ones from before.
    list.Clear();
    e.Fill(list, context);
    for (const DrawCommand& c : list.Commands()) EXPECT_LT(c.color.a, 1);
}

}  // namespace
}  // namespace ss
