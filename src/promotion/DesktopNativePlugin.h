#pragma once
// The bridge of a desktop build played in a window: "the store" is the store's web page, opened in the
// user's browser through Application::OpenUrl (http and https only, never through a shell). Nothing of
// a store is installed on a desktop, so every app counts as not installed; country and language come
// from the user's locale.

#include <string>
#include <string_view>

#include "promotion/INativePlugin.h"

namespace ss {

class DesktopNativePlugin : public INativePlugin {
  public:
    /// Does nothing: a desktop does not vibrate.
    void Vibrate(int64_t milliseconds) override;
    /// Opens the running app's page of the running build's store.
    void RateThisApp() override;
    void OpenAppPage() override;
    /// Store apps cannot be started from a desktop: logged, nothing else.
    void RunOtherApp(std::string_view appId) override;
    /// Opens the app's page of the running build's store in the browser.
    void ShowOtherApp(std::string_view appId) override;
    void ShowPublisherApps() override;
    /// Opens the store's listing of the publisher's apps (the same addresses as on Android).
    void ShowPublisherApps(std::string_view publisherName) override;
    /// Always 0.
    uint32_t CountInstalledApps(const std::vector<std::string>& appIds) override;
    /// Always false.
    bool IsAppInstalled(std::string_view appId) override;
    /// From LC_ALL, LC_MESSAGES or LANG ("de_AT.UTF-8" gives "AT"); "US" when none names one.
    std::string Country() override;
    /// From the same variables ("de_AT.UTF-8" gives "de"); "en" when none names one.
    std::string Language() override;
    /// Free space of the user's data folder in whole megabytes; 0 (logged) when it cannot be read.
    int32_t FreeSpace() override;

    /// The web page of `appId` in the store of `buildName`, or empty when that store has none.
    static std::string StorePageAddress(std::string_view buildName, std::string_view appId);
};

}  // namespace ss
