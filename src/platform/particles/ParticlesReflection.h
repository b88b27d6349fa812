#pragma once

namespace ss {

/// Registers the reflected fields and methods of the particles folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterParticlesReflection();

}  // namespace ss
