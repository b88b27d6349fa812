/*
 * Carries out promotion and device requests by calling methods of the Android host activity by
 * name. Store pages are chosen by looking up the build name in a table of host methods, while the
 * publisher's list is opened as a web address. Queries turn a missing or unexpected answer into
 * zero, false or an empty string, so callers get no separate sign of failure. Free space comes
 * from the storage statistics instead of the activity.
 */
#include "promotion/AndroidNativePlugin.h"

#include <cstdint>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "promotion/AppData.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

/// Percent-encodes everything but the unreserved characters, so that a value stays one query value.
std::string QueryValue(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // The unsigned value keeps the shift below from going negative for bytes above 0x7F. A
        // space becomes %20, and é, which is two bytes in UTF-8, becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0f];
        }
    }
    return out;
}

}  // namespace

AndroidNativePlugin::AndroidNativePlugin(std::shared_ptr<IHostActivity> activity,
                                         std::shared_ptr<IStorageStatistics> storage)
    : _buildStoreMap{{"googlePlayFull", "openAppInGooglePlay"},
                     {"googlePlayFree", "openAppInGooglePlay"},
                     {"nookFull", "openAppInNookStore"},
                     {"nookFree", "openAppInNookStore"},
                     {"amazonFull", "openAppInAmazonStore"},
                     {"amazonFree", "openAppInAmazonStore"},
                     {"amazonUnderground", "openAppInAmazonStore"},
                     {"samsungFull", "openAppInSamsungStore"},
                     {"fuhuFull", "openAppInFuhuStore"},
                     {"fuhuFree", "openAppInFuhuStore"}},
      _activity(std::move(activity)),
      _storage(std::move(storage)) {}

HostResult AndroidNativePlugin::CallHost(std::string_view method, std::vector<HostArgument> arguments,
                                         HostResultKind result) {
    // The empty result matches none of the types the callers look for, so without an activity each
    // query falls back to its default and each command does nothing.
    if (!_activity) return std::monostate{};
    return _activity->Call(method, arguments, result);
}

void AndroidNativePlugin::Vibrate(int64_t milliseconds) {
    CallHost("vibrate", {milliseconds}, HostResultKind::Void);
}

void AndroidNativePlugin::RateThisApp() {
    ShowAppForCurrentStore(AppData::GetId());
}
void AndroidNativePlugin::OpenAppPage() {
    ShowAppForCurrentStore(AppData::GetId());
}

void AndroidNativePlugin::RunOtherApp(std::string_view appId) {
    CallHost("startAnotherAppAndFinishCurrent", {std::string(appId)}, HostResultKind::Void);
}

void AndroidNativePlugin::ShowOtherApp(std::string_view appId) {
    ShowAppForCurrentStore(appId);
}

// An empty `storeName` means the store of the current build. Several builds share one host method,
// such as googlePlayFull and googlePlayFree; a name that is not in the table is logged and no page
// opens.
void AndroidNativePlugin::ShowAppForCurrentStore(std::string_view appId, std::string_view storeName) {
    const std::string buildName = storeName.empty() ? PromotionContext::BuildName() : std::string(storeName);
    auto row = _buildStoreMap.find(buildName);
    if (row == _buildStoreMap.end()) {
        Log::Error("AndroidNativePlugin: no store for the build '" + buildName + "'; the page of '" +
                   std::string(appId) + "' is not shown");
        return;
    }
    CallHost(row->second, {std::string(appId)}, HostResultKind::Void);
}

void AndroidNativePlugin::ShowPublisherApps() {
    ShowPublisherApps(PublisherName);
}

void AndroidNativePlugin::ShowPublisherApps(std::string_view publisherName) {
    const std::string buildName = PromotionContext::BuildName();
    // The app's own id is fetched just for these two builds, since the address for other builds
    // does not use it.
    const bool amazon = buildName == "amazonFull" || buildName == "amazonFree";
    const std::string address =
        PublisherAppsAddress(buildName, amazon ? AppData::GetId() : std::string(), publisherName);
    Log::Info("Showing MoreGames. URL=" + address);
    Application::OpenUrl(address);
}

// The two Amazon builds are identified by the app's own id and ignore the publisher name; other
// names give a Google Play search by publisher and ignore the id. Encoding keeps a name such as "A
// & B" within one parameter, as A%20%26%20B.
std::string AndroidNativePlugin::PublisherAppsAddress(std::string_view buildName, std::string_view ownAppId,
                                                      std::string_view publisherName) {
    if (buildName == "amazonFull" || buildName == "amazonFree")
        return "https://www.amazon.com/gp/mas/dl/android?p=" + QueryValue(ownAppId) + "&showAll=1";
    return "https://play.google.com/store/search?q=pub:" + QueryValue(publisherName);
}

uint32_t AndroidNativePlugin::CountInstalledApps(const std::vector<std::string>& appIds) {
    HostResult answer = CallHost("getNumberOfInstalledApps", {appIds}, HostResultKind::Int);
    const int32_t* count = std::get_if<int32_t>(&answer);
    // A negative count has to become 0 before the cast, which would turn -1 into 4294967295.
    return count && *count > 0 ? static_cast<uint32_t>(*count) : 0u;
}

bool AndroidNativePlugin::IsAppInstalled(std::string_view appId) {
    HostResult answer = CallHost("isInstalled", {std::string(appId)}, HostResultKind::Boolean);
    const bool* installed = std::get_if<bool>(&answer);
    return installed && *installed;
}

std::string AndroidNativePlugin::Country() {
    HostResult answer = CallHost("getCountry", {}, HostResultKind::String);
    const std::string* text = std::get_if<std::string>(&answer);
    return text ? *text : std::string();
}

std::string AndroidNativePlugin::Language() {
    HostResult answer = CallHost("getLanguage", {}, HostResultKind::String);
    const std::string* text = std::get_if<std::string>(&answer);
    return text ? *text : std::string();
}

// Returns whole megabytes, rounded down. Any failed reading is logged and gives 0, the same result
// as a volume with less than one megabyte free.
int32_t AndroidNativePlugin::FreeSpace() {
    auto unavailable = [] {
        Log::Error("AndroidNativePlugin.FreeSpace: the file-system statistics cannot be read");
        return 0;
    };
    if (!_storage) return unavailable();
    std::optional<int32_t> sdk = _storage->SdkInt();
    if (!sdk) return unavailable();
    int64_t bytes = 0;
    // The long variants of these calls exist from Android API level 18 on, so older systems go
    // through the 32-bit ones.
    if (*sdk > 17) {
        std::optional<int64_t> blocks = _storage->AvailableBlocksLong();
        std::optional<int64_t> blockSize = blocks ? _storage->BlockSizeLong() : std::nullopt;
        if (!blocks || !blockSize) return unavailable();
        // A product that does not fit 64 bits counts as unreadable, so no wrapped number is
        // returned.
        if (__builtin_mul_overflow(*blocks, *blockSize, &bytes)) return unavailable();
    } else {
        std::optional<int32_t> blocks = _storage->AvailableBlocks();
        std::optional<int32_t> blockSize = blocks ? _storage->BlockSize() : std::nullopt;
        if (!blocks || !blockSize) return unavailable();
        // Both factors are widened before multiplying: 1000000 blocks of 4096 bytes make
        // 4096000000, more than 32 bits signed can hold. That amount ends up as 3906 megabytes.
        bytes = static_cast<int64_t>(*blocks) * static_cast<int64_t>(*blockSize);
    }
    if (bytes < 0) return unavailable();
    const float megabytes = static_cast<float>(bytes) * 9.536743e-7f;
    // Converting a float of 2^31 or more to int32_t is undefined in C++, so larger values are held
    // at INT32_MAX.
    return megabytes < 2147483648.0f ? static_cast<int32_t>(megabytes) : INT32_MAX;
}

}  // namespace ss
