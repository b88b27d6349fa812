/*
 * Answers the free-space query with a failed assertion, then zero.
 */
#include "promotion/DefaultNativePlugin.h"

#include "platform/core/Assert.h"

namespace ss {

int32_t DefaultNativePlugin::FreeSpace() {
    SS_ASSERT(false, "DefaultNativePlugin.FreeSpace is not implemented");
    return 0;
}

}  // namespace ss
