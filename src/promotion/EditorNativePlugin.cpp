/*
 * Stands in for a real bridge by logging requests and returning constants, so callers can run
 * without a store or device. No state is kept between calls, and no request changes a later
 * answer.
 */
#include "promotion/EditorNativePlugin.h"

#include "platform/core/Log.h"

namespace ss {

void EditorNativePlugin::Vibrate(int64_t milliseconds) {
    Log::Info("EditorNativePlugin.Vibrate(" + std::to_string(milliseconds) + ")");
}

void EditorNativePlugin::RateThisApp() {
    Log::Info("EditorNativePlugin.RateThisApp");
}
void EditorNativePlugin::OpenAppPage() {
    Log::Info("EditorNativePlugin.OpenAppPage");
}

void EditorNativePlugin::RunOtherApp(std::string_view appId) {
    Log::Info("EditorNativePlugin.RunOtherApp(" + std::string(appId) + ")");
}

void EditorNativePlugin::ShowOtherApp(std::string_view appId) {
    Log::Info("EditorNativePlugin.ShowOtherApp(" + std::string(appId) + ")");
}

// Forwards to the overload with the default publisher name, so both forms leave the same kind of
// log line.
void EditorNativePlugin::ShowPublisherApps() {
    ShowPublisherApps(PublisherName);
}

void EditorNativePlugin::ShowPublisherApps(std::string_view publisherName) {
    Log::Info("EditorNativePlugin.ShowPublisherApps(" + std::string(publisherName) + ")");
}

// The list is ignored, and zero agrees with IsAppInstalled, which denies every app.
uint32_t EditorNativePlugin::CountInstalledApps(const std::vector<std::string>&) {
    Log::Info("EditorNativePlugin.GetCountInstalledApps");
    return 0;
}

bool EditorNativePlugin::IsAppInstalled(std::string_view) {
    Log::Info("EditorNativePlugin.IsAppInstalled");
    return false;
}

std::string EditorNativePlugin::Country() {
    Log::Info("EditorNativePlugin.Country");
    return "US";
}

std::string EditorNativePlugin::Language() {
    Log::Info("EditorNativePlugin.Language");
    return "en";
}

// A fixed non-zero amount, so the answer does not depend on the machine's disk.
int32_t EditorNativePlugin::FreeSpace() {
    Log::Info("FreeSpace");
    return 1000;
}

}  // namespace ss
