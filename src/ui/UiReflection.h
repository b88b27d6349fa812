#pragma once

namespace ss {

/// Registers the reflected fields and methods of the UI folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterUiReflection();

}  // namespace ss
