#pragma once
// What the catalog knows about one app in one store build (or for every store: the app's default data).
// Every value may be missing: texts are then empty and lists empty.

#include <string>
#include <vector>

namespace ss {

struct AppBuildData {
    std::string Id;                        // the package id in that store
    std::string Name;                      // display name
    std::string Icon;                      // name of the icon sprite
    std::string RedirectId;                // when non-empty, used instead of `Id`
    std::vector<std::string> RelatedApps;  // short names
    std::vector<std::string> OtherApps;    // short names
    std::vector<std::string> Promo;
    std::vector<std::string> Languages;  // language codes

    /// `RedirectId` when it is set, else `Id`.
    const std::string& IdOrRedirectId() const { return RedirectId.empty() ? Id : RedirectId; }
};

}  // namespace ss
