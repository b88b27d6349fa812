#pragma once
// The settings menu's "More games" entry: makes the entry's more-games page once (filled from the
// catalog), shows it with its spare event system where the scene has none, and navigates to it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class UIMoreGames;

class MoreGamesOpener : public Component {
    SS_COMPONENT(MoreGamesOpener)
    MoreGamesOpener();

    /// Bound (settings menu).
    void Open();
    /// The page once it has been made, or nullptr.
    UIMoreGames* Page() const;

  private:
    Handle<UIMoreGames> page;
};

}  // namespace ss
