#pragma once
// The more-games page: the publisher's other apps from the catalog, related apps first, each with the
// id and icon of its edition in the running store, and a block for the all-in-one app when the catalog
// knows it for this store. The concrete page decides how items, headers and gaps look.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "promotion/AppBuildData.h"

namespace ss {

class ObjectTemplate;

class UIMoreGamesBase : public Component {
    SS_COMPONENT(UIMoreGamesBase)

    std::string RelatedApplications = "Related applications";
    std::string OtherApplications = "Other applications";
    /// Title of the all-in-one app's block, and that app's short name in the catalog.
    std::string TilebayBlock = "Brambleway Lantern Study Hall";
    std::string TilebayApp = "tilebay";
    /// Not owned: templates live in the template registry for the whole run.
    const ObjectTemplate* HeaderTemplate = nullptr;
    const ObjectTemplate* ItemTemplate = nullptr;

    virtual void AddItem(int itemIndex, const AppBuildData& app, bool isLast) = 0;
    virtual void AddHeader(const std::string& text, int itemIndex) = 0;
    virtual void AddEmptySpace() = 0;
    virtual void Init(bool showAllInOne) = 0;
    void Init() { Init(false); }

    /// Adds the all-in-one app's header, item and gap at `itemIndex` when the catalog has the app in the
    /// running store; answers the next free index (`itemIndex` when nothing was added).
    int ShowTilebayBlock(int itemIndex);

  protected:
    UIMoreGamesBase() = default;
    /// The all-in-one app as published in the running store (id, name, icon), or nothing.
    std::optional<AppBuildData> TilebayData() const;
};

}  // namespace ss
