#pragma once
// The bridge on desktop builds and in editor tooling: every operation only writes what it would do to the
// log and answers with a fixed value.

#include "promotion/INativePlugin.h"

namespace ss {

class EditorNativePlugin : public INativePlugin {
  public:
    static constexpr std::string_view PublisherName = "Brambleway";

    void Vibrate(int64_t milliseconds) override;
    void RateThisApp() override;
    void OpenAppPage() override;
    void RunOtherApp(std::string_view appId) override;
    void ShowOtherApp(std::string_view appId) override;
    void ShowPublisherApps() override;
    void ShowPublisherApps(std::string_view publisherName) override;
    /// Always 0.
    uint32_t CountInstalledApps(const std::vector<std::string>& appIds) override;
    /// Always false.
    bool IsAppInstalled(std::string_view appId) override;
    /// Always "US".
    std::string Country() override;
    /// Always "en".
    std::string Language() override;
    /// Always 1000.
    int32_t FreeSpace() override;
};

}  // namespace ss
