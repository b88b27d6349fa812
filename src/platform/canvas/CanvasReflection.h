#pragma once

namespace ss {

/// Registers the canvas widgets' state with the reflection registry, so scene dumps show it and
/// automation can read it (the canvas folder's part of `RegisterReflectedTypes`).
void RegisterCanvasReflection();

}  // namespace ss
