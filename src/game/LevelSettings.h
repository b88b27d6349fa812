#pragma once
// The number-range dialog: one toggle per range (10, 15, 20), grouped in the scene so that one is on.

#include "game/Dialog.h"
#include "platform/core/Handle.h"

namespace ss {

class Toggle;

class LevelSettings : public Dialog {
    SS_COMPONENT(LevelSettings)
    LevelSettings();

    // Set when the scene is built.
    Handle<Toggle> uiToggle10;
    Handle<Toggle> uiToggle15;
    Handle<Toggle> uiToggle20;

    /// Shows the dialog with the toggle of the player's range on.
    void Show();
    /// Bound: stores the range of the toggle that is on, saves the player's progress and closes.
    void Close() override;
    /// Bound: closes without storing anything.
    void CloseWithoutSave();
};

}  // namespace ss
