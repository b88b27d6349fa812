#pragma once
// The process's current preferences store, so that the options layer reaches it without passing it around.

#include <memory>

#include "platform/storage/PreferencesStore.h"

namespace ss {

class Preferences {
  public:
    /// Installs `store` as the current store (the old one is destroyed, which flushes it).
    /// A null store installs a fresh in-memory one.
    static void Use(std::unique_ptr<PreferencesStore> store);
    /// The current store; an in-memory store until the application installs its own. The reference stays
    /// valid until the next `Use`.
    static PreferencesStore& Store();
};

}  // namespace ss
