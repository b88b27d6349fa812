#pragma once

namespace ss {

/// Registers the reflected fields and methods of the animation folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterAnimationReflection();

}  // namespace ss
