#pragma once
// The one way to the Android host and the store apps: store pages, the publisher's listing, starting other
// apps, installed apps, the device's country and language, vibration and free storage.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

class INativePlugin {
  public:
    virtual ~INativePlugin() = default;

    virtual void Vibrate(int64_t milliseconds) = 0;
    /// Shows the running app's page in the store its build was made for.
    virtual void RateThisApp() = 0;
    virtual void OpenAppPage() = 0;
    /// Starts the app with this package id and ends the running one.
    virtual void RunOtherApp(std::string_view appId) = 0;
    /// Shows the app's page in the store the running build was made for.
    virtual void ShowOtherApp(std::string_view appId) = 0;
    /// Opens the store's listing of the publisher's apps.
    virtual void ShowPublisherApps() = 0;
    virtual void ShowPublisherApps(std::string_view publisherName) = 0;
    /// How many of the apps are installed.
    virtual uint32_t CountInstalledApps(const std::vector<std::string>& appIds) = 0;
    virtual bool IsAppInstalled(std::string_view appId) = 0;
    /// The device's country code (for example "US").
    virtual std::string Country() = 0;
    /// The device's language code (for example "en").
    virtual std::string Language() = 0;
    /// Free storage of the application's data folder in whole megabytes.
    virtual int32_t FreeSpace() = 0;
};

}  // namespace ss
