/*
 * Decides when the rating prompt is due, builds it from the entry's template and turns the button
 * pressed into the stored flag that NeedShowPopUp reads. ShowPopUp stores the flag as true before
 * the popup is created, and the answer then overwrites it: Later stores false, Yes and Cancel
 * store true. The button handlers hold a weak token, so a click that arrives after the helper is
 * gone does nothing.
 */
#include "popups/RateThisAppHelper.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "popups/SimpleImagePopUpBase.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/NavigationControllerBase.h"
#include "shell/OptionsProviderBase.h"
#include "shell/UIButtonLockableBase.h"
#include "shell/UIButtonSimpleBase.h"

namespace ss {
namespace {

void GoBack() {
    if (auto& controller = EntryPointBase::NavigationController) controller->GoBack();
}

}  // namespace

RateThisAppHelper::RateThisAppHelper(OptionsProviderBase* options)
    : _options(options ? options : EntryPointBase::Options) {}

void RateThisAppHelper::Init() { _nativePlugin = &pluginFactory.GetNativePlugin(); }

INativePlugin& RateThisAppHelper::NativePlugin() {
    // Covers the case where Init has not run: the bridge is then fetched on first use.
    if (!_nativePlugin) _nativePlugin = &pluginFactory.GetNativePlugin();
    return *_nativePlugin;
}

bool RateThisAppHelper::NeedShowPopUp() const {
    // The count must exceed 3, so the prompt is first due at a count of 4; without an options
    // store it is never due.
    return _options && !_options->MbRateWasShowed() && _options->LaunchCount() > LaunchesBeforeDue;
}

bool RateThisAppHelper::ShowPopUp() {
    EntryPointBase* entry = EntryPointBase::Current.Get();
    auto& controller = EntryPointBase::NavigationController;
    NavigationControl* page = controller ? controller->ActivPage() : nullptr;
    if (!entry || !entry->RateUsTemplate || !page || !_options) {
        Log::Error("RateThisAppHelper: no rating prompt template or no active page to show it on");
        return false;
    }
    // Stored before creation, so a prompt closed by other means than the three buttons handled
    // below still counts as shown. The branch below takes it back when no popup was made.
    _options->SetMbRateWasShowed(true);
    SimpleImagePopUpBase* popup = page->CreateSimpleImagePopUp(entry->RateUsTemplate);
    if (!popup) {
        _options->SetMbRateWasShowed(false);
        return false;
    }

    std::weak_ptr<bool> alive = AliveToken();
    popup->ClosedEvent.Add([this, alive] {
        // ReleaseTemplate is static and touches no member, so it can run without the token; the
        // base notification cannot.
        ReleaseTemplate();
        if (alive.lock()) OnPopUpClosedEvent();
    });
    if (UIButtonLockableBase* yes = popup->YesButton.Get())
        yes->Click.Add([this, alive](UIButtonSimpleBase&) {
            if (!alive.lock()) return;
            NativePlugin().RateThisApp();
            GoBack();
            Answer(true);
        });
    if (UIButtonSimpleBase* later = popup->LaterButton.Get())
        later->Click.Add([this, alive](UIButtonSimpleBase&) {
            if (!alive.lock()) return;
            GoBack();
            Answer(false);
        });
    if (UIButtonSimpleBase* cancel = popup->CancelButton.Get())
        cancel->Click.Add([this, alive](UIButtonSimpleBase&) {
            if (!alive.lock()) return;
            GoBack();
            Answer(true);
        });
    return true;
}

void RateThisAppHelper::Answer(bool rateWasShowed) {
    if (_options) _options->SetMbRateWasShowed(rateWasShowed);
}

void RateThisAppHelper::ReleaseTemplate() {
    // The reference has to go before the unload, which frees only unreferenced assets. ShowPopUp
    // then fails until the entry holds a template again.
    if (EntryPointBase* entry = EntryPointBase::Current.Get()) entry->RateUsTemplate = nullptr;
    Resources::UnloadUnusedAssets();
}

}  // namespace ss
