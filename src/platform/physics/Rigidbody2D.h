#pragma once
// A 2D rigid body on its node. Dynamic bodies are moved by the physics world, which writes their x and
// y back to the node's world position after each fixed step and, every frame, places the node between
// its last two steps (steps come at 50 Hz, frames at another rate); kinematic and static bodies follow
// the node (code, drags and tweens move it) and only push others.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace ss {

class Rigidbody2D : public Component {
    SS_COMPONENT(Rigidbody2D)
    Rigidbody2D();

    enum class BodyType { Dynamic, Kinematic, Static };

    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType value);
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
    /// Kinematic (true) or dynamic (false); a change of type clears the velocity.
    void SetKinematic(bool value) { SetBodyType(value ? BodyType::Kinematic : BodyType::Dynamic); }

    /// Kilograms (> 0).
    float mass = 1;
    /// Multiplies the world's gravity for this body.
    float gravityScale = 1;
    /// Slows the body by this fraction per second (Box2D's linear damping).
    float linearDrag = 0;
    /// Units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);

    /// The solver's body while the component is enabled, else nullptr.
    b2Body* Body() const { return body; }

    // Used by the world around each step.
    void PushToSolver();
    void PullFromSolver();
    /// A dynamic body's node `fraction` of the way from before the last step to after it.
    void Interpolate(float fraction);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void CreateBody();
    void DestroyBody();

    BodyType bodyType = BodyType::Dynamic;
    b2Body* body = nullptr;  // owned by the world's solver
    Vec2 written;            // the node position the world wrote last (after a step, or between two)
    bool hasWritten = false;
    Vec2 before, after;  // the solver's position before and after the last step (units)
};

}  // namespace ss
