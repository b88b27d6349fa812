#pragma once
// The rating prompt of the notification queue: due once more than three launches have been counted, until
// the user answers Yes or Cancel. Later makes it due again at the next launch.

#include "popups/NotifyHelperBase.h"
#include "promotion/NativePluginFactory.h"

namespace ss {

class INativePlugin;
class OptionsProviderBase;

class RateThisAppHelper : public NotifyHelperBase {
public:
    /// Launches that must have been counted before the prompt is due.
    static constexpr int LaunchesBeforeDue = 3;

    /// `options`: the application's options store (the entry's `Options` when left out). Not owned.
    explicit RateThisAppHelper(OptionsProviderBase* options = nullptr);

    /// Obtains the native bridge.
    void Init() override;
    bool NeedShowPopUp() const override;
    /// Shows the prompt from the entry's `RateUsTemplate` on the active page; false (nothing stored) when
    /// there is no page or no template to show it with.
    bool ShowPopUp() override;
    /// Releases the prompt template.
    void UnloadResoursesIfNotShowed() override { ReleaseTemplate(); }

private:
    /// Clears the entry's reference to the prompt template and releases unreferenced assets.
    static void ReleaseTemplate();
    void Answer(bool rateWasShowed);
    INativePlugin& NativePlugin();

    OptionsProviderBase* _options;
    NativePluginFactory pluginFactory;
    INativePlugin* _nativePlugin = nullptr;  // owned by pluginFactory
};

}  // namespace ss
