#pragma once

namespace ss {

/// Registers the reflected fields and methods of the keyframe animation folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterAnimReflection();

}  // namespace ss
