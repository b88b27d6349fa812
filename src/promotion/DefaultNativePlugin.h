#pragma once
// The bridge where there is no host to reach: does nothing and answers fixed values. Free space cannot be
// measured here; asking for it is a programming error.

#include "promotion/INativePlugin.h"

namespace ss {

class DefaultNativePlugin : public INativePlugin {
  public:
    void Vibrate(int64_t) override {}
    void RateThisApp() override {}
    void OpenAppPage() override {}
    void RunOtherApp(std::string_view) override {}
    void ShowOtherApp(std::string_view) override {}
    void ShowPublisherApps() override {}
    void ShowPublisherApps(std::string_view) override {}
    uint32_t CountInstalledApps(const std::vector<std::string>&) override { return 0; }
    bool IsAppInstalled(std::string_view) override { return false; }
    std::string Country() override { return "US"; }
    std::string Language() override { return "en"; }
    /// Not implemented: fails the assertion "DefaultNativePlugin.FreeSpace is not implemented" and, when the
    /// assertion handler returns, answers 0.
    int32_t FreeSpace() override;
};

}  // namespace ss
