#pragma once

namespace ss {

/// Registers the reflected fields and methods of the effects folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterEffectsReflection();

}  // namespace ss
