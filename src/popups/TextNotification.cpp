/*
 * Reads a text notification from JSON and shows it as a two-button popup on a page. Show fills in
 * the texts, then attaches the click handlers through the entry point. Cancel just goes back,
 * while OK also stops later showings and opens the link.
 */
#include "popups/TextNotification.h"

#include "platform/core/Application.h"
#include "platform/data/JsonValue.h"
#include "popups/TextPopUpBase.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/UIButtonLockableBase.h"
#include "shell/UIButtonSimpleBase.h"

namespace ss {

std::unique_ptr<TextNotification> TextNotification::FromJson(const JsonValue& object) {
    std::unique_ptr<TextNotification> n(new TextNotification());
    JsonValue data, ok, cancel;
    // The chain stops at the first member that cannot be read, and the half-filled object is
    // dropped. Each object is read before its own members, since `ok` and `cancel` are filled from
    // `data`.
    if (!n->ReadIdentity(object) || !ReadObject(object, "data", "data", data) ||
        !ReadString(data, "title", "data.title", n->Title) ||
        !ReadString(data, "text", "data.text", n->Text) ||
        !ReadObject(data, "ok_button", "data.ok_button", ok) ||
        !ReadString(ok, "text", "data.ok_button.text", n->OkText) ||
        !ReadString(ok, "action", "data.ok_button.action", n->OkAction) ||
        !ReadObject(data, "cancel_button", "data.cancel_button", cancel) ||
        !ReadString(cancel, "text", "data.cancel_button.text", n->CancelText))
        return nullptr;
    return n;
}

bool TextNotification::Show(NavigationControl& page) {
    TextPopUpBase* popup = page.CreatePopUp();
    if (!popup) return false;
    // The popup can outlive this notification, so its handlers test this token before they touch
    // `this`.
    std::weak_ptr<bool> alive = AliveToken();
    popup->ClosedEvent.Add([this, alive] {
        if (alive.lock()) OnPopUpClosed();
    });

    popup->SetTitle(Title);
    popup->SetMessage(Text);
    popup->SetButtonsCount(2, false);
    popup->SetCancelButtonLable(CancelText);
    popup->SetOkButtonLable(OkText);

    EntryPointBase* entry = EntryPointBase::Current.Get();
    if (!entry) return true;
    // GoBack needs no object, so this handler captures nothing and needs no token test.
    if (Node* cancelNode = popup->CancelButton.Get())
        if (UIButtonSimpleBase* cancel = entry->CreateUiButtonSimple(*cancelNode))
            cancel->Click.Add([](UIButtonSimpleBase&) { GoBack(); });
    if (Node* okNode = popup->OkButton.Get())
        if (UIButtonSimpleBase* ok = entry->CreateUiButtonLockable(*okNode)) {
            if (auto* lockable = dynamic_cast<UIButtonLockableBase*>(ok)) {
                lockable->UseChildLock = true;
                lockable->ShowBanner = true;
            }
            ok->Click.Add([this, alive](UIButtonSimpleBase&) {
                if (alive.lock()) OnOk();
            });
        }
    return true;
}

void TextNotification::OnOk() {
    // The popup may take this notification with it; keep what is still needed.
    const std::string action = OkAction;
    // Comes before GoBack, after which this object may be gone and only the local copy is used.
    DoNotShowLater();
    GoBack();
    Application::OpenUrl(action);
}

}  // namespace ss
