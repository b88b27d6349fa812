#pragma once
// The catalog of the publisher's apps: under which id, name and icon each app is published in each store
// build, which apps are related to which, and which store builds belong together. Read once, on first use,
// from the "AppsData" resource into process-wide tables; every lookup is static.
//
// Index: the app record; loading; lookups by app and build; version ids of the running store; related and
// other apps; languages.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "promotion/AppBuildData.h"
#include "promotion/BuildsRelation.h"

namespace ss {

class JsonValue;

class AppData {
  public:
    static constexpr std::string_view AppsDataJson = "AppsData";

    std::string ShortName;
    AppBuildData DefaultData;
    /// Build name (such as "amazonFree") to that build's data.
    std::map<std::string, AppBuildData, std::less<>> StoreDatas;

    // Loading.

    /// Every app of the catalog in document order; reads the catalog first while the list is empty.
    static const std::vector<AppData>& GetAllApps();
    /// The list as it stands, without reading.
    static const std::vector<AppData>& AllAppsData();
    /// (Re)reads the catalog into both tables. A missing resource or a text that is no JSON object is
    /// logged as an error and leaves the tables as they were; a missing array counts as an empty one, and
    /// entries or values of the wrong type are skipped with a warning.
    static void ReadAddsData();
    /// The values present in one build-data object. `where` names the object in warnings.
    static AppBuildData ParsBuildData(const JsonValue& object, std::string_view where = "build data");
    /// The pages this build may open, as the catalog's "pages" names them: "store" (an app's page in the
    /// store of the running build: the rating, the promotions' posters, the more-games items). Empty
    /// when the catalog names none, or is missing: a build that names no page links to nothing. Reads
    /// the catalog first while the tables are empty.
    static const std::vector<std::string>& Pages();
    /// Whether Pages() names `page`.
    static bool MayOpen(std::string_view page);
    /// Empties both tables, so that the next lookup reads the catalog again (tests, a new run).
    static void ResetTables();
    /// The text of the catalog last found missing (nothing inside), broken or without apps, so that it
    /// is reported once.
    static std::optional<std::optional<std::string>>& LastRefusedCatalog();
    /// The tables are empty because the catalog was refused: its reading said why, lookups say nothing.
    static bool CatalogRefused();

    // Lookups by app and build.

    /// The running build's data of the app.
    static std::optional<AppBuildData> GetAppBuildData(std::string_view shortName);
    /// The build's data of the first app with that short name; nothing, with a warning, when the app or
    /// that build of it is not in the catalog.
    static std::optional<AppBuildData> GetAppBuildData(std::string_view shortName,
                                                       std::string_view buildName);
    /// The app's id in the running build, or empty.
    static std::string GetIdByShortName(std::string_view shortName);
    /// The running app's own id in its store, or empty.
    static std::string GetId();
    /// That build's redirect id when set, else its id; empty when `buildName` is empty or the app has no
    /// data for that build (an app missing from the catalog is logged).
    static std::string GetIdOrRedirectId(std::string_view appShortName, std::string_view buildName);

    // Version ids in the running store.

    /// The id of the app in the edition of the running store that `relation` picks (`&BuildsRelation::Free`
    /// or `&BuildsRelation::Full`); empty when the running build is in no build relation.
    static std::string GetVersionId(std::string_view appShortName, std::string BuildsRelation::*relation);
    static std::string GetFreeVersionId(std::string_view appShortName);
    static std::string GetFullVersionId(std::string_view appShortName);
    /// The free edition's id when there is one, else the paid edition's.
    static std::string GetAnyVersionId(std::string_view appShortName);

    // Related and other apps.

    using Selector = std::function<std::vector<std::string>(const AppBuildData&)>;
    /// The running app's related apps as published in the running store (only `Id`, `Name`, `Icon` set).
    static std::vector<AppBuildData> GetRelatedApps();
    /// The running app's other apps as published in the running store (only `Id`, `Name`, `Icon` set).
    static std::vector<AppBuildData> GetOtherApps();
    /// The apps that `selector` lists for `currentApp` (its build `store`'s non-empty list, else its default
    /// list), each with the id, name and icon it has in the store pair of `store`. Apps that cannot be
    /// resolved are logged and left out.
    static std::vector<AppBuildData> GetApps(std::string_view currentApp, std::string_view store,
                                             const Selector& selector);

    // Languages.

    /// The languages of build `buildName` of the first app one of whose builds has the id `id`.
    static std::optional<std::vector<std::string>> GetLanguages(std::string_view id,
                                                                std::string_view buildName);

  private:
    static std::vector<AppData>& MutableAllAppsData();
    static const AppData* Find(std::string_view shortName);
    const AppBuildData* Build(std::string_view buildName) const;
    std::string IdFor(const BuildsRelation& stores) const;
    std::string NameFor(const BuildsRelation& stores) const;
    std::string IconFor(const BuildsRelation& stores) const;
    std::string ValueFor(const BuildsRelation& stores, std::string AppBuildData::*value) const;
};

}  // namespace ss
