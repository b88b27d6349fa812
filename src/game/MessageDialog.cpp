/*
 * Shows a message and holds one action for Yes and one for No until a button is clicked. The Show
 * overloads replace the text and actions, or just the Yes action, and the click handlers run what
 * is stored and then close.
 */
#include "game/MessageDialog.h"

#include "effects/ComponentExtensions.h"
#include "game/GameReflection.h"
#include "platform/core/Node.h"
#include "platform/widgets/Label.h"

namespace ss {

MessageDialog::MessageDialog() = default;

void MessageDialog::RegisterType() {
    auto type = Reflection::Register<MessageDialog>("MessageDialog").Base("Dialog");
    game_reflection::ComponentRef(type, "uiLabel", &MessageDialog::uiLabel);
    type.Field<bool>(
            "hasYesAction", [](const MessageDialog& d) { return static_cast<bool>(d.onYesPressed); }, nullptr)
        .Field<bool>(
            "hasNoAction", [](const MessageDialog& d) { return static_cast<bool>(d.onNoPressed); }, nullptr)
        .Method("OnYesClick", [](MessageDialog& d) { d.OnYesClick(); })
        .Method("OnNoClick", [](MessageDialog& d) { d.OnNoClick(); });
}

void MessageDialog::Awake() {
    TweenAnimator::Awake();
    // A missing label is reported once here; Show still works without it and merely leaves the
    // text unset.
    ComponentExtensions::Check(*this, "uiLabel", uiLabel.Get() != nullptr, LogLevel::Error);
}

void MessageDialog::Show(const std::string& label, std::function<void()> onYes, std::function<void()> onNo) {
    GetNode().SetActive(true);
    if (Label* l = uiLabel.Get()) l->SetText(label);
    onYesPressed = std::move(onYes);
    onNoPressed = std::move(onNo);
}

void MessageDialog::Show(const std::string& label, std::function<void()> onYes) {
    // The null action replaces any No action left from an earlier showing, so No then just closes.
    Show(label, std::move(onYes), nullptr);
}

void MessageDialog::Show(std::function<void()> onYes) {
    GetNode().SetActive(true);
    onYesPressed = std::move(onYes);
}

void MessageDialog::OnYesClick() {
    // A copy: the action may show this dialog again with a new action.
    if (auto action = onYesPressed) action();
    Close();
}

void MessageDialog::OnNoClick() {
    // Copied as in OnYesClick: if the action assigned onNoPressed while running from it, the
    // callable would be destroyed in mid-call.
    if (auto action = onNoPressed) action();
    Close();
}

}  // namespace ss
