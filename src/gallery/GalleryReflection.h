#pragma once

namespace ss {

/// Registers the reflected fields and methods of the gallery's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterGalleryReflection();

}  // namespace ss
