#pragma once
// The problem-form dialog: one toggle per form; at least one form always stays enabled.

#include <vector>

#include "game/ActivityTogglePair.h"
#include "game/Dialog.h"

namespace ss {

class ChoseProblemTypes : public Dialog {
    SS_COMPONENT(ChoseProblemTypes)
    ChoseProblemTypes();

    /// Set when the scene is built; the first pair's toggle is the one switched back on.
    std::vector<ActivityTogglePair> toggles;

    /// Shows the dialog with each toggle set to the player's flag of its form.
    void Show();
    /// The toggles' change callback (by name): switches the first toggle on when all are off.
    void OnCheckBoxValueChanged();
    /// Bound: stores every toggle's state in the player's form records, saves and closes.
    void Close() override;
    /// Bound: closes without storing anything.
    void CloseWithoutSave();

    /// The toggle of the first pair of that form, or nullptr.
    Toggle* GetToggle(Activities activity) const;
};

}  // namespace ss
