#pragma once
// The yes/no message dialog (reset confirmation, replay question).

#include <functional>
#include <string>

#include "game/Dialog.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;

class MessageDialog : public Dialog {
    SS_COMPONENT(MessageDialog)
    MessageDialog();

    /// Set when the scene is built, before the node is first activated.
    Handle<Label> uiLabel;
    std::function<void()> onYesPressed;
    std::function<void()> onNoPressed;

    void Show(const std::string& label, std::function<void()> onYes, std::function<void()> onNo);
    void Show(const std::string& label, std::function<void()> onYes);
    /// Keeps the text and the No action as they were.
    void Show(std::function<void()> onYes);

    /// Bound to the Yes and No buttons: run the action when there is one, then close.
    void OnYesClick();
    void OnNoClick();

  protected:
    void Awake() override;
};

}  // namespace ss
