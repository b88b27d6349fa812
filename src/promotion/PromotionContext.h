#pragma once
// What the catalog and the native bridge need to know about the running application: the text of the
// catalog resource and the running app's short name and build name. The application context fills these
// in at start-up; until then the catalog is read from the build's resources folder and both names are empty.

#include <functional>
#include <optional>
#include <string>

namespace ss {

class PromotionContext {
  public:
    /// The catalog document's text, or nothing when the resource is missing.
    using TextSource = std::function<std::optional<std::string>()>;
    using NameSource = std::function<std::string()>;

    /// Each source is asked on every use, so a setting changed later is seen. An empty function restores
    /// that source's default.
    static void SetCatalogSource(TextSource source);
    static void SetShortNameSource(NameSource source);
    static void SetBuildNameSource(NameSource source);
    /// All three sources back to their defaults.
    static void Reset();

    static std::optional<std::string> CatalogText();
    /// The running app's key in the catalog (for example "starsums").
    static std::string ShortName();
    /// The store build the application was made for (for example "googlePlayFree").
    static std::string BuildName();

    /// The default catalog source: "AppsData.json" in the built-in resources folder.
    static std::optional<std::string> ReadBuiltInCatalog();
};

}  // namespace ss
