/*
 * Looks up the all-in-one app in the catalog and, when it is found, lays out its block through the
 * concrete page's virtual methods.
 */
#include "promotion/UIMoreGamesBase.h"

#include "promotion/AppData.h"
#include "promotion/PromotionContext.h"

namespace ss {

std::optional<AppBuildData> UIMoreGamesBase::TilebayData() const {
    const std::string app = TilebayApp;
    std::vector<AppBuildData> found =
        AppData::GetApps(PromotionContext::ShortName(), PromotionContext::BuildName(),
                         [app](const AppBuildData&) { return std::vector<std::string>{app}; });
    if (found.empty()) return std::nullopt;
    return found.front();
}

int UIMoreGamesBase::ShowTilebayBlock(int itemIndex) {
    const std::optional<AppBuildData> tilebay = TilebayData();
    if (!tilebay) return itemIndex;
    AddHeader(TilebayBlock, itemIndex);
    AddItem(itemIndex + 1, *tilebay, true);
    AddEmptySpace();
    // Header and item use one index each, the gap none: from 4, the header gets 4, the item 5, and
    // 6 is returned.
    return itemIndex + 2;
}

}  // namespace ss
