#pragma once

namespace ss {

/// Registers the reflected fields and methods of the audio folder's component types (its part of
/// `RegisterReflectedTypes`).
void RegisterAudioReflection();

}  // namespace ss
