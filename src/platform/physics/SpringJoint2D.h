#pragma once
// A spring from this node to a point on another body, as a distance joint of rest length `distance`
// whose stiffness and damping come from `frequency` and `dampingRatio`. This end is the node's own
// Rigidbody2D when it has one, else a fixed point at the node's world position (plus `anchor`). The
// joint acts while the component is enabled.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class b2Joint;

namespace ss {

class Rigidbody2D;

class SpringJoint2D : public Component {
    SS_COMPONENT(SpringJoint2D)
    SpringJoint2D();

    Handle<Rigidbody2D> connectedBody;
    /// Units, in the connected body's node space.
    Vec2 ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(Vec2 value);
    /// Units, in this node's space.
    Vec2 anchor{0, 0};
    /// Rest length in units (Box2D keeps at least half a unit).
    float distance = 0;
    /// Hertz (above 0; 0 leaves the spring slack).
    float frequency = 2;
    float dampingRatio = 0.5f;

    /// The solver's joint while it acts, else nullptr.
    b2Joint* Joint() const { return joint; }

    // Used by the world before each step: makes, remakes or drops the solver joint.
    void Sync();
    /// The world drops a body this joint holds: the joint goes with it.
    void Forget(b2Joint* dropped);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void DestroyJoint();
    Vec2 OwnWorldAnchor() const;

    Vec2 connectedAnchor{0, 0};
    b2Joint* joint = nullptr;  // owned by the world's solver
    Vec2 madeAt;               // this end's world anchor when the joint was made
    Vec2 madeWith;             // the connected anchor then
    Rigidbody2D* madeOn = nullptr;
    bool registered = false;
};

}  // namespace ss
