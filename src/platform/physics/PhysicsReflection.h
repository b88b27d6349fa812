#pragma once

namespace ss {

/// Registers the reflected fields and methods of the physics folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterPhysicsReflection();

}  // namespace ss
