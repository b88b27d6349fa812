/*
 * Forwards registration to the rigid body and the spring joint, one call for each.
 */
#include "platform/physics/PhysicsReflection.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"

namespace ss {

void RegisterPhysicsReflection() {
    Rigidbody2D::RegisterType();
    SpringJoint2D::RegisterType();
}

}  // namespace ss
