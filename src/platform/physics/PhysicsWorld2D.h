#pragma once
// The 2D physics world of the current engine: rigid bodies and spring joints, stepped once per fixed
// step (0.02 s of scaled time) after the FixedUpdate calls. It exists while any body or joint does.
//
// Units: positions are world units of the scene (the widget scene's design pixels); the solver works
// in metres of `kUnitsPerMeter` units. Masses in kilograms, frequencies in hertz.

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

class b2World;
class b2Body;

namespace ss {

class Engine;
class Rigidbody2D;
class SpringJoint2D;

class PhysicsWorld2D {
  public:
    static constexpr float kUnitsPerMeter = 100;

    /// The world, made on first use for the current engine.
    static PhysicsWorld2D& Instance();
    /// The world when one exists, else nullptr.
    static PhysicsWorld2D* Existing();
    ~PhysicsWorld2D();

    /// Metres per second squared; (0, -9.81) unless changed.
    Vec2 gravity{0, -9.81f};
    /// Fixed steps taken so far.
    long StepCount() const { return steps; }

    /// One solver step of `seconds` with the bodies read from and written to their nodes (what the
    /// fixed step does; benchmarks and tests may call it directly).
    void Step(float seconds);
    /// Places every moving body `fraction` (0 to 1) of the way from its position before the last step
    /// to its position after it, so that frames between steps show it moving.
    void Interpolate(float fraction);

    // Used by the components.
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(SpringJoint2D& joint);
    void Remove(SpringJoint2D& joint);
    b2World& Solver() { return *world; }
    b2Body& Ground() { return *ground; }

  private:
    PhysicsWorld2D();
    void ReleaseIfEmpty();

    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;            // owned by `world`
    std::vector<Rigidbody2D*> bodies;    // not owning: each removes itself when it goes
    std::vector<SpringJoint2D*> joints;  // not owning: likewise
    Engine* engine = nullptr;            // not owning: the engine whose fixed steps drive this world
    ListenerId fixedListener = 0;
    ListenerId frameListener = 0;
    long steps = 0;
};

}  // namespace ss
