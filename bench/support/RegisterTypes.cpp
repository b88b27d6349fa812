// Linked into every benchmark program: the reflected types are registered before the benchmarks run, as
// the executable registers them before its first scene.

#include "startup/ReflectedTypes.h"

namespace {

[[maybe_unused]] const bool registered = (ss::RegisterReflectedTypes(), true);

}  // namespace
