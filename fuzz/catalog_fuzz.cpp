// Feeds arbitrary bytes to the app catalog as its "AppsData" document and runs every lookup on what was read:
// nothing may crash, hang or read out of bounds, and every answer must come from the document.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "promotion/AppData.h"
#include "promotion/PromotionContext.h"

namespace {

std::string document;
std::string shortName;
std::string buildName;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool setUp = [] {
        ss::Log::SetEchoToStderr(false);
        ss::PromotionContext::SetCatalogSource([] { return std::optional<std::string>(document); });
        ss::PromotionContext::SetShortNameSource([] { return shortName; });
        ss::PromotionContext::SetBuildNameSource([] { return buildName; });
        return true;
    }();
    (void)setUp;

    document.assign(reinterpret_cast<const char*>(data), size);
    ss::AppData::ResetTables();
    ss::AppData::ReadAddsData();

    // Ask as each app of the document in each of its builds, and once for names it does not have.
    std::vector<std::pair<std::string, std::string>> runs = {{"starsums", "googlePlayFree"}, {"", ""}};
    for (const ss::AppData& app : ss::AppData::AllAppsData()) {
        runs.emplace_back(app.ShortName, "");
        for (const auto& [build, buildData] : app.StoreDatas) runs.emplace_back(app.ShortName, build);
        if (runs.size() > 64) break;
    }
    for (const auto& [app, build] : runs) {
        shortName = app;
        buildName = build;
        for (const ss::AppBuildData& shown : ss::AppData::GetRelatedApps())
            Check(!shown.Id.empty() && !shown.Name.empty() && !shown.Icon.empty() && shown.Id.size() <= size);
        for (const ss::AppBuildData& shown : ss::AppData::GetOtherApps())
            Check(!shown.Id.empty() && shown.Name.size() <= size);
        Check(ss::AppData::GetId().size() <= size);
        Check(ss::AppData::GetAnyVersionId(app).size() <= size);
        (void)ss::AppData::GetFullVersionId(app);
        (void)ss::AppData::GetIdOrRedirectId(app, build);
        (void)ss::AppData::GetLanguages(ss::AppData::GetId(), build);
    }
    return 0;
}
