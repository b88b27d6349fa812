#pragma once

namespace ss {

/// Registers the reflected fields and methods of the promotion folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterPromotionReflection();

}  // namespace ss
