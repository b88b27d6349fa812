#pragma once
// The bridge on Android: every operation is a call of a named method on the host activity, except the
// publisher listing (a store address opened by the system) and free space (file-system statistics).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "promotion/IHostActivity.h"
#include "promotion/INativePlugin.h"
#include "promotion/IStorageStatistics.h"

namespace ss {

class AndroidNativePlugin : public INativePlugin {
  public:
    static constexpr std::string_view PublisherName = "Brambleway Educational Games for Kids";
    using StoreMap = std::map<std::string, std::string, std::less<>>;

    /// `activity` is the host activity read once at start-up; without one, every activity-bound operation
    /// does nothing and answers 0, false or an empty text. `storage` serves `FreeSpace`.
    explicit AndroidNativePlugin(std::shared_ptr<IHostActivity> activity,
                                 std::shared_ptr<IStorageStatistics> storage = nullptr);

    void Vibrate(int64_t milliseconds) override;
    void RateThisApp() override;
    void OpenAppPage() override;
    void RunOtherApp(std::string_view appId) override;
    void ShowOtherApp(std::string_view appId) override;
    void ShowPublisherApps() override;
    void ShowPublisherApps(std::string_view publisherName) override;
    uint32_t CountInstalledApps(const std::vector<std::string>& appIds) override;
    bool IsAppInstalled(std::string_view appId) override;
    std::string Country() override;
    std::string Language() override;
    /// Whole megabytes; 0, with an error line, when the statistics cannot be read.
    int32_t FreeSpace() override;

    /// Opens the app's page through the host method of the store of `storeName` (the running build when
    /// empty). A build with no row in the store table is logged as an error and nothing is called.
    void ShowAppForCurrentStore(std::string_view appId, std::string_view storeName = "");

    /// Build name to the host method that opens an app page in that build's store.
    const StoreMap& BuildStoreMap() const { return _buildStoreMap; }

    /// The store's listing of the publisher's apps for a build: the Amazon Appstore's listing of `ownAppId`
    /// for the two Amazon builds that carry it, else a Google Play search for the publisher.
    static std::string PublisherAppsAddress(std::string_view buildName, std::string_view ownAppId,
                                            std::string_view publisherName);

  private:
    HostResult CallHost(std::string_view method, std::vector<HostArgument> arguments, HostResultKind result);

    StoreMap _buildStoreMap;
    std::shared_ptr<IHostActivity> _activity;      // may be empty
    std::shared_ptr<IStorageStatistics> _storage;  // may be empty
};

}  // namespace ss
