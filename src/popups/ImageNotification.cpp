/*
 * Reads an image notification from JSON and shows it in a popup the page creates. FromJson gives a
 * fully read object or null, and Show needs Background to be filled in first. The callbacks
 * registered by Show can fire after it returns, so those that use the notification check that it
 * is still alive.
 */
#include "popups/ImageNotification.h"

#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "popups/ImagePopUpBase.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/UIButtonLockableBase.h"
#include "shell/UIButtonSimpleBase.h"

namespace ss {

std::unique_ptr<ImageNotification> ImageNotification::FromJson(const JsonValue& object) {
    std::unique_ptr<ImageNotification> n(new ImageNotification());
    if (!n->ReadIdentity(object)) return nullptr;
    Log::Info("News: Creating image notification id = " + n->Id);
    JsonValue data;
    if (!ReadObject(object, "data", "data", data)) return nullptr;
    // The prefix may be absent, and then stays the id; one that is present but unreadable rejects
    // the whole notification.
    n->Prefix = n->Id;
    if (data.Has("prefix") && !ReadString(data, "prefix", "data.prefix", n->Prefix)) return nullptr;
    if (!ReadString(data, "free_package", "data.free_package", n->FreePackage) ||
        !ReadString(data, "paid_package", "data.paid_package", n->PaidPackage) ||
        !ReadString(data, "background_x", "data.background_x", n->BackgroundUrl))
        return nullptr;
    return n;
}

bool ImageNotification::Show(NavigationControl& page) {
    Log::Info("News: Is showing");
    if (!Background) return false;
    ImagePopUpBase* popup = page.CreateImagePopUp();
    if (!popup) return false;
    // The lambdas capture a raw this, so they hold a weak token as well and test it before
    // touching any member.
    std::weak_ptr<bool> alive = AliveToken();
    popup->ClosedEvent.Add([this, alive] {
        if (alive.lock()) OnPopUpClosed();
    });

    popup->MarginPercent = 5;
    popup->Init(Background.Get(), 1);
    popup->ShowCloseButton = true;

    EntryPointBase* entry = EntryPointBase::Current.Get();
    // The popup is already set up here, so this still counts as shown, only without button
    // handlers.
    if (!entry) return true;
    if (Node* closeNode = popup->CloseButton.Get())
        if (UIButtonSimpleBase* close = entry->CreateUiButtonSimple(*closeNode))
            close->Click.Add([](UIButtonSimpleBase&) {
                Log::Info(" click on CloseButton");
                GoBack();
            });
    if (Node* yesNode = popup->YesButton.Get())
        if (UIButtonSimpleBase* yes = entry->CreateUiButtonLockable(*yesNode)) {
            if (auto* lockable = dynamic_cast<UIButtonLockableBase*>(yes)) {
                lockable->UseChildLock = true;
                lockable->ShowBanner = true;
            }
            yes->Click.Add([this, alive](UIButtonSimpleBase&) {
                if (alive.lock()) OnYes();
            });
        }
    return true;
}

// Accepting also calls DoNotShowLater; the close button only goes back.
void ImageNotification::OnYes() {
    GoBack();
    DoNotShowLater();
    pluginFactory.GetNativePlugin().ShowOtherApp(FreePackage);
}

}  // namespace ss
