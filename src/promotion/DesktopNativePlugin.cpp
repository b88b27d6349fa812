/*
 * Serves the bridge on a desktop by opening web addresses of the stores and reading the
 * environment and file system. The build name from PromotionContext selects the store, and AppData
 * supplies the running app's id. Vibration, starting other apps and install checks have no effect
 * here beyond a log line or a fixed answer.
 */
#include "promotion/DesktopNativePlugin.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/UserDataPaths.h"
#include "promotion/AndroidNativePlugin.h"
#include "promotion/AppData.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

/// Letters, digits, '.', '_' and '-' only: a package id never needs more, and nothing else can then
/// change what the address means.
bool IsPackageId(std::string_view id) {
    // The loop below would accept an empty text, so it is ruled out first.
    if (id.empty()) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-'))
            return false;
    return true;
}

/// The user's locale, such as "de_AT.UTF-8", or empty for the C and POSIX locales.
std::string Locale() {
    // The first variable with a non-empty value decides, in the POSIX order of precedence. With
    // LC_ALL=C and LANG=de_DE.UTF-8 the result is empty, because the C locale ends the search.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale(value);
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
        return locale;
    }
    return {};
}

}  // namespace

void DesktopNativePlugin::Vibrate(int64_t) {}

void DesktopNativePlugin::RateThisApp() {
    // If the catalog has no id for the running app, the empty text fails IsPackageId and
    // ShowOtherApp logs an error instead of opening a page.
    ShowOtherApp(AppData::GetId());
}
void DesktopNativePlugin::OpenAppPage() {
    ShowOtherApp(AppData::GetId());
}

void DesktopNativePlugin::RunOtherApp(std::string_view appId) {
    Log::Info("DesktopNativePlugin: '" + std::string(appId) + "' cannot be started from a desktop");
}

std::string DesktopNativePlugin::StorePageAddress(std::string_view buildName, std::string_view appId) {
    // The id is appended to the addresses unescaped, so this check must come before any of them is
    // built.
    if (!IsPackageId(appId)) return {};
    const std::string id(appId);
    if (buildName == "googlePlayFull" || buildName == "googlePlayFree")
        return "https://play.google.com/store/apps/details?id=" + id;
    if (buildName == "amazonFull" || buildName == "amazonFree" || buildName == "amazonUnderground")
        return "https://www.amazon.com/gp/mas/dl/android?p=" + id;
    if (buildName == "samsungFull") return "https://galaxystore.samsung.com/detail/" + id;
    if (buildName == "nookFull" || buildName == "nookFree") return "https://www.barnesandnoble.com/s/" + id;
    return {};
}

void DesktopNativePlugin::ShowOtherApp(std::string_view appId) {
    const std::string buildName = PromotionContext::BuildName();
    const std::string address = StorePageAddress(buildName, appId);
    if (address.empty()) {
        Log::Error("DesktopNativePlugin: no store page of '" + std::string(appId) + "' for the build '" +
                   buildName + "'");
        return;
    }
    Log::Info("Showing the store page. URL=" + address);
    Application::OpenUrl(address);
}

void DesktopNativePlugin::ShowPublisherApps() {
    ShowPublisherApps(AndroidNativePlugin::PublisherName);
}

void DesktopNativePlugin::ShowPublisherApps(std::string_view publisherName) {
    const std::string buildName = PromotionContext::BuildName();
    const bool amazon = buildName == "amazonFull" || buildName == "amazonFree";
    // Just these two Amazon builds need the own id; for the others an empty text avoids a catalog
    // lookup and its possible warnings.
    const std::string address = AndroidNativePlugin::PublisherAppsAddress(
        buildName, amazon ? AppData::GetId() : std::string(), publisherName);
    Log::Info("Showing MoreGames. URL=" + address);
    Application::OpenUrl(address);
}

uint32_t DesktopNativePlugin::CountInstalledApps(const std::vector<std::string>&) {
    return 0;
}

bool DesktopNativePlugin::IsAppInstalled(std::string_view) {
    return false;
}

std::string DesktopNativePlugin::Country() {
    const std::string locale = Locale();
    const auto underscore = locale.find('_');
    // Two characters must follow the underscore: "de_AT.UTF-8" gives "AT", while "de_A" has 4
    // characters where 5 are needed and gives "US". The npos test comes first because npos + 3
    // would wrap round.
    if (underscore == std::string::npos || locale.size() < underscore + 3) return "US";
    return locale.substr(underscore + 1, 2);
}

std::string DesktopNativePlugin::Language() {
    const std::string locale = Locale();
    // Cuts at the territory, encoding or modifier, so "pt_BR.UTF-8" gives "pt"; without a
    // separator the whole text is kept. An empty locale falls to "en".
    const auto end = locale.find_first_of("_.@");
    const std::string language = locale.substr(0, end);
    return language.size() >= 2 ? language : "en";
}

int32_t DesktopNativePlugin::FreeSpace() {
    std::error_code ec;
    // The data folder may not exist yet and space() fails on a missing path, so the loop climbs to
    // the nearest existing parent. A relative path can run out of parents, and the current
    // directory is then measured.
    std::filesystem::path folder = UserDataPaths::DataFolder();
    while (!folder.empty() && !std::filesystem::exists(folder, ec)) folder = folder.parent_path();
    const std::filesystem::space_info space = std::filesystem::space(folder.empty() ? "." : folder, ec);
    // Tested before the numbers are used: on failure space() sets its fields to the largest value,
    // which would come out as INT32_MAX megabytes.
    if (ec) {
        Log::Error("DesktopNativePlugin.FreeSpace: the free space of " + folder.string() +
                   " cannot be read: " + ec.message());
        return 0;
    }
    // Rounds down, so 1,572,864 bytes count as 1. The cap is applied before the cast, as larger
    // counts do not fit the return type.
    const std::uintmax_t megabytes = space.available / (1024 * 1024);
    return megabytes > static_cast<std::uintmax_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(megabytes);
}

}  // namespace ss
