#pragma once

namespace ss {

/// Registers the canvas widgets' state with the reflection registry (once; every canvas component's
/// constructor calls it), so scene dumps show it and automation can read it.
void EnsureCanvasReflection();

}  // namespace ss
