#pragma once
// Every reflected component type, registered before the first scene is built: scene dumps, automation,
// button messages, toggle callbacks, pictures loaded into fields and per-language fields all find a type
// by name whether or not one exists yet.

namespace ss {

/// Calls each folder's registration function, lowest layer first. Once per process: later calls do
/// nothing. The executable calls it before it builds a scene; the tests and benchmarks at start-up.
void RegisterReflectedTypes();

}  // namespace ss
