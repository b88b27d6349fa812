/*
 * Holds the process-wide store in a function-local static, built on first use, so that it exists
 * whenever it is first asked for.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/MemoryPreferencesStore.h"

namespace ss {
namespace {

std::unique_ptr<PreferencesStore>& Current() {
    static std::unique_ptr<PreferencesStore> current = std::make_unique<MemoryPreferencesStore>();
    return current;
}

}  // namespace

void Preferences::Use(std::unique_ptr<PreferencesStore> store) {
    // Store dereferences the pointer unchecked, so it must not become null.
    if (!store) store = std::make_unique<MemoryPreferencesStore>();
    Current() = std::move(store);
}

PreferencesStore& Preferences::Store() {
    return *Current();
}

}  // namespace ss
