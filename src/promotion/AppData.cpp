/*
 * Loads the catalog text supplied by PromotionContext into process-wide tables of apps, pages and
 * build relations, then answers lookups from them. Lookups by short name go through Find, which
 * triggers a read while the app list is empty, so callers need no separate loading step. A text
 * that gave no apps is remembered, and reading the same text again returns at once without parsing
 * or logging. Version ids and app lists first map a build name to its store pair through the
 * relations, then pick data from the app's own builds. Pointers into the tables last until the
 * next read that fills them or ResetTables.
 */
#include "promotion/AppData.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void WrongType(std::string_view key, std::string_view where, std::string_view expected) {
    Log::Warning("AppData: " + Quoted(key) + " of " + std::string(where) + " is not " +
                 std::string(expected) + ", ignored");
}

/// Copies the string member `key` when it is there; a value of another type is logged and left out.
void ReadText(const JsonValue& object, std::string_view key, std::string_view where, std::string& out) {
    // An absent member is normal and stays silent; `out` then keeps the value it had, which is
    // empty for the freshly made records passed in here.
    if (!object.Has(key)) return;
    JsonValue value = object.Get(key);
    if (!value.IsString()) return WrongType(key, where, "a string");
    out = value.AsString();
}

// Appends to `out` without clearing it, so a caller that reuses a list must empty it first, as
// ReadAddsData does with the pages. A bad element costs one warning and is dropped; the good ones
// around it stay in order.
void ReadTexts(const JsonValue& object, std::string_view key, std::string_view where,
               std::vector<std::string>& out) {
    if (!object.Has(key)) return;
    JsonValue value = object.Get(key);
    if (!value.IsArray()) return WrongType(key, where, "an array");
    for (const JsonValue& element : value.Elements()) {
        if (!element.IsString()) {
            WrongType(key, where, "an array of strings");
            continue;
        }
        out.push_back(element.AsString());
    }
}

/// The named array of the document; a missing array or a value of another type counts as empty.
std::vector<JsonValue> DocumentArray(const JsonValue& document, std::string_view key) {
    JsonValue value = document.Get(key);
    if (!value.IsArray()) {
        Log::Error("AppData: " + std::string(AppData::AppsDataJson) + " has no " + Quoted(key) + " array");
        return {};
    }
    return value.Elements();
}

// The first relation to claim a build name wins, because emplace leaves an existing row untouched.
void AddBuild(BuildsRelation::Table& builds, const std::string& buildName, const BuildsRelation& relation) {
    if (!builds.emplace(buildName, relation).second)
        Log::Warning("AppData: build " + Quoted(buildName) +
                     " is in more than one build relation; the first one is kept");
}

void ReadBuildsRelations(const std::vector<JsonValue>& relations, BuildsRelation::Table& builds) {
    for (const JsonValue& object : relations) {
        if (!object.IsObject()) {
            Log::Warning("AppData: a build relation that is not an object is skipped");
            continue;
        }
        const std::string where = "a build relation";
        BuildsRelation relation;
        ReadText(object, "platform", where, relation.Platform);
        ReadText(object, "storeName", where, relation.StoreName);
        // Checked apart from ReadText because an edition that is missing or of the wrong type must
        // add no row, while ReadText alone would just leave an empty name behind.
        const bool hasFull = object.HasMemberOf("full", JsonValue::Kind::String);
        const bool hasFree = object.HasMemberOf("free", JsonValue::Kind::String);
        ReadText(object, "full", where, relation.Full);
        ReadText(object, "free", where, relation.Free);
        if (hasFull) AddBuild(builds, relation.Full, relation);
        // A relation that gives one name for both editions gets a single row; without this test
        // the second AddBuild would warn about a duplicate inside the same relation. With
        // "amazonFull" and "amazonFree" there are two rows, each holding a full copy of the
        // relation.
        if (hasFree && !(hasFull && relation.Free == relation.Full))
            AddBuild(builds, relation.Free, relation);
    }
}

std::optional<AppData> ReadApp(const JsonValue& object) {
    if (!object.IsObject()) {
        Log::Warning("AppData: an app that is not an object is skipped");
        return std::nullopt;
    }
    if (!object.HasMemberOf("shortName", JsonValue::Kind::String)) {
        Log::Warning("AppData: an app without a string \"shortName\" is skipped");
        return std::nullopt;
    }
    AppData app;
    app.ShortName = object.GetString("shortName");
    // Apart from "shortName", each member name is taken as a build name and its object as that
    // build's data; "default" is the one reserved name and goes to DefaultData. A new store build
    // therefore needs no change here.
    for (const auto& [key, value] : object.Members()) {
        if (key == "shortName") continue;
        const std::string where = Quoted(app.ShortName + "/" + key);
        if (!value.IsObject()) {
            WrongType(key, Quoted(app.ShortName), "an object");
            continue;
        }
        if (key == "default")
            app.DefaultData = AppData::ParsBuildData(value, where);
        else
            app.StoreDatas.insert_or_assign(key, AppData::ParsBuildData(value, where));
    }
    return app;
}

}  // namespace

// The function-local static is built on the first call, so the table can be used during static
// initialisation elsewhere. Clearing or refilling it invalidates pointers obtained from Find.
std::vector<AppData>& AppData::MutableAllAppsData() {
    static std::vector<AppData> apps;
    return apps;
}

namespace {
std::vector<std::string>& MutablePages() {
    static std::vector<std::string> pages;
    return pages;
}
}  // namespace

// The test is on the app list and not on the pages, so a catalog that has apps but names no page
// is not read again on each call.
const std::vector<std::string>& AppData::Pages() {
    if (MutableAllAppsData().empty()) ReadAddsData();
    return MutablePages();
}

bool AppData::MayOpen(std::string_view page) {
    const std::vector<std::string>& pages = Pages();
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

const std::vector<AppData>& AppData::AllAppsData() {
    return MutableAllAppsData();
}

const std::vector<AppData>& AppData::GetAllApps() {
    if (MutableAllAppsData().empty()) ReadAddsData();
    return MutableAllAppsData();
}

// The outer level says whether a catalog was refused, the inner one whether there was a text at
// all. Empty means nothing refused, a set outer with an empty inner means the resource was
// missing, and both set hold the rejected text.
std::optional<std::optional<std::string>>& AppData::LastRefusedCatalog() {
    static std::optional<std::optional<std::string>> refused;
    return refused;
}

void AppData::ResetTables() {
    MutableAllAppsData().clear();
    MutablePages().clear();
    BuildsRelation::MutableAllBuilds().clear();
    // The refused text must go too: otherwise the next read of the same text would return early.
    LastRefusedCatalog().reset();
}

bool AppData::CatalogRefused() {
    // Both conditions are needed. A failed re-read records a refused text but keeps the apps
    // loaded before, and lookups in those apps must still log their own misses.
    return MutableAllAppsData().empty() && LastRefusedCatalog().has_value();
}

void AppData::ReadAddsData() {
    std::optional<std::string> text = PromotionContext::CatalogText();
    // Every lookup reads the catalog again while the tables are empty; a catalog that gave no apps is
    // said once (what its reading found), a changed one again.
    if (LastRefusedCatalog().has_value() && *LastRefusedCatalog() == text) return;
    if (!text) {
        Log::Error("Can not find AppsDataJson:" + std::string(AppsDataJson));
        LastRefusedCatalog().emplace(text);
        return;
    }
    std::string reason;
    std::optional<JsonValue> document = JsonValue::Parse(*text, &reason);
    if (!document || !document->IsObject()) {
        Log::Error("AppData: " + std::string(AppsDataJson) + " is not a JSON object" +
                   (document ? std::string() : ": " + reason));
        LastRefusedCatalog().emplace(text);
        return;
    }
    // From here on the old tables are replaced. The mark is set again at the end if the document
    // turns out to hold no app.
    LastRefusedCatalog().reset();

    BuildsRelation::Table& builds = BuildsRelation::MutableAllBuilds();
    // Needed before refilling: AddBuild keeps existing rows, so relations of the previous catalog
    // would win over the new ones.
    builds.clear();
    ReadBuildsRelations(DocumentArray(*document, "buldsRelations"), builds);

    MutablePages().clear();
    ReadTexts(*document, "pages", "the catalog", MutablePages());

    std::vector<AppData>& apps = MutableAllAppsData();
    apps.clear();
    for (const JsonValue& object : DocumentArray(*document, "apps"))
        if (std::optional<AppData> app = ReadApp(object)) apps.push_back(std::move(*app));
    // With no app in the document, the relations and pages just read stay in their tables; the
    // remembered text is what stops the next lookup from parsing it again.
    if (!apps.empty()) return;
    Log::Error("AppData: " + std::string(AppsDataJson) + " gives no app");
    LastRefusedCatalog().emplace(std::move(text));
}

AppBuildData AppData::ParsBuildData(const JsonValue& object, std::string_view where) {
    AppBuildData data;
    ReadText(object, "id", where, data.Id);
    ReadText(object, "icon", where, data.Icon);
    ReadText(object, "name", where, data.Name);
    ReadText(object, "redirectId", where, data.RedirectId);
    ReadTexts(object, "relatedApps", where, data.RelatedApps);
    ReadTexts(object, "otherApps", where, data.OtherApps);
    ReadTexts(object, "promo", where, data.Promo);
    ReadTexts(object, "languages", where, data.Languages);
    return data;
}

// Linear search in document order, so the first of two apps with the same short name is found. The
// result points into the table; copy what is needed before anything can read the catalog again.
const AppData* AppData::Find(std::string_view shortName) {
    for (const AppData& app : GetAllApps())
        if (app.ShortName == shortName) return &app;
    return nullptr;
}

// Exact match on the build name, with no fall back to DefaultData; callers that want the defaults
// consult them separately.
const AppBuildData* AppData::Build(std::string_view buildName) const {
    auto it = StoreDatas.find(buildName);
    return it == StoreDatas.end() ? nullptr : &it->second;
}

std::optional<AppBuildData> AppData::GetAppBuildData(std::string_view shortName) {
    return GetAppBuildData(shortName, PromotionContext::BuildName());
}

std::optional<AppBuildData> AppData::GetAppBuildData(std::string_view shortName, std::string_view buildName) {
    const AppData* app = Find(shortName);
    if (!app) {
        // Stays quiet after a refused catalog, since the failed read has already logged the cause
        // and each lookup would repeat it.
        if (!CatalogRefused()) Log::Warning("Can not find app in AppData.");
        return std::nullopt;
    }
    const AppBuildData* build = app->Build(buildName);
    if (!build) {
        Log::Warning("Can not find build " + std::string(buildName));
        return std::nullopt;
    }
    return *build;
}

// Gives the plain `Id`, even when the build has a redirect id; GetIdOrRedirectId is the lookup
// that honours the redirect.
std::string AppData::GetIdByShortName(std::string_view shortName) {
    std::optional<AppBuildData> data = GetAppBuildData(shortName);
    return data ? data->Id : std::string();
}

std::string AppData::GetId() {
    return GetIdByShortName(PromotionContext::ShortName());
}

std::string AppData::GetIdOrRedirectId(std::string_view appShortName, std::string_view buildName) {
    // A relation without the wanted edition passes an empty name here. Returning before Find keeps
    // that case free of a catalog read and of warnings.
    if (buildName.empty()) return {};
    const AppData* app = Find(appShortName);
    if (!app) {
        if (!CatalogRefused()) Log::Warning("Can not find app in AppData.");
        return {};
    }
    const AppBuildData* build = app->Build(buildName);
    // An app without this build is an ordinary answer and is not logged: GetAnyVersionId probes
    // the free edition first and relies on an empty result to move on to the full one.
    return build ? build->IdOrRedirectId() : std::string();
}

// Goes from the running build to its relation, takes the build name that `relation` points at, and
// looks the app up under that name. If the running build is "amazonFull" and its relation names
// "amazonFree" as free, GetFreeVersionId asks for the app's "amazonFree" id.
std::string AppData::GetVersionId(std::string_view appShortName, std::string BuildsRelation::*relation) {
    // Apps without build relations are a catalog read already: reading it again would change nothing.
    if (BuildsRelation::AllBuilds().empty() && AllAppsData().empty()) ReadAddsData();
    const BuildsRelation::Table& builds = BuildsRelation::AllBuilds();
    auto entry = builds.find(PromotionContext::BuildName());
    if (entry == builds.end()) return {};
    const std::string buildName = entry->second.*relation;  // a copy: the lookup may read the catalog again
    return GetIdOrRedirectId(appShortName, buildName);
}

std::string AppData::GetFreeVersionId(std::string_view appShortName) {
    return GetVersionId(appShortName, &BuildsRelation::Free);
}

std::string AppData::GetFullVersionId(std::string_view appShortName) {
    return GetVersionId(appShortName, &BuildsRelation::Full);
}

std::string AppData::GetAnyVersionId(std::string_view appShortName) {
    std::string id = GetFreeVersionId(appShortName);
    return id.empty() ? GetFullVersionId(appShortName) : id;
}

std::vector<AppBuildData> AppData::GetRelatedApps() {
    return GetApps(PromotionContext::ShortName(), PromotionContext::BuildName(),
                   [](const AppBuildData& data) { return data.RelatedApps; });
}

std::vector<AppBuildData> AppData::GetOtherApps() {
    return GetApps(PromotionContext::ShortName(), PromotionContext::BuildName(),
                   [](const AppBuildData& data) { return data.OtherApps; });
}

// Takes the first non-empty value from the defaults, then the full build, then the free build. A
// name in DefaultData thus hides a different one given for a store.
std::string AppData::ValueFor(const BuildsRelation& stores, std::string AppBuildData::*value) const {
    if (!(DefaultData.*value).empty()) return DefaultData.*value;
    const AppBuildData* full = stores.Full.empty() ? nullptr : Build(stores.Full);
    if (full && !(full->*value).empty()) return full->*value;
    const AppBuildData* free = stores.Free.empty() ? nullptr : Build(stores.Free);
    return free ? free->*value : std::string();
}

// Prefers the free build, the reverse of ValueFor, and ignores DefaultData. The choice rests on
// the build being there, not on its id: a free build with neither id nor redirect gives an empty
// text even if the full build has an id.
std::string AppData::IdFor(const BuildsRelation& stores) const {
    const AppBuildData* chosen = stores.Free.empty() ? nullptr : Build(stores.Free);
    if (!chosen && !stores.Full.empty()) chosen = Build(stores.Full);
    return chosen ? chosen->IdOrRedirectId() : std::string();
}

std::string AppData::NameFor(const BuildsRelation& stores) const {
    return ValueFor(stores, &AppBuildData::Name);
}
std::string AppData::IconFor(const BuildsRelation& stores) const {
    return ValueFor(stores, &AppBuildData::Icon);
}

std::vector<AppBuildData> AppData::GetApps(std::string_view currentApp, std::string_view store,
                                           const Selector& selector) {
    const AppData* found = Find(currentApp);
    if (!found) {
        if (!CatalogRefused())
            Log::Error("Can not find application:'" + std::string(currentApp) +
                       "' Insert correct shortName for Application.");
        return {};
    }
    if (store.empty()) {
        Log::Error("Insert correct store name for Application.");
        return {};
    }
    const AppData app = *found;  // the selector is the caller's code: keep no reference into the table
    std::vector<std::string> candidates = selector(app.DefaultData);
    // A non-empty list of the store build replaces the default list as a whole; the two are not
    // merged.
    if (const AppBuildData* build = app.Build(store)) {
        std::vector<std::string> forStore = selector(*build);
        if (!forStore.empty()) candidates = std::move(forStore);
    }

    std::vector<AppBuildData> result;
    for (const std::string& shortName : candidates) {
        const AppData* other = Find(shortName);
        if (!other) {
            Log::Error("Can not find app: " + shortName);
            continue;
        }
        // Looked up after Find, because a catalog read inside Find rebuilds the relation table and
        // would invalidate an iterator taken earlier.
        auto relation = BuildsRelation::AllBuilds().find(store);
        if (relation == BuildsRelation::AllBuilds().end()) {
            Log::Error("Can not find store: " + std::string(store));
            continue;
        }
        AppBuildData shown;
        shown.Id = other->IdFor(relation->second);
        shown.Name = other->NameFor(relation->second);
        shown.Icon = other->IconFor(relation->second);
        // An entry needs all three values. If the store pair is "amazonFull" and "amazonFree" and
        // the other app has just a "googlePlayFree" build, IdFor gives an empty id and the app is
        // left out, even when its defaults supply name and icon.
        if (shown.Id.empty() || shown.Name.empty() || shown.Icon.empty()) {
            Log::Warning("Incorrect app data: icon=" + shown.Icon + " id=" + shown.Id +
                         " name=" + shown.Name + " Maybe this application is not published in this store.");
            continue;
        }
        result.push_back(std::move(shown));
    }
    return result;
}

// Finds the app by the plain id of one of its store builds, then answers for `buildName`, which
// may be a different build. The first match decides: if that app lacks the wanted build, later
// apps are not tried. A build that lists no languages gives an empty list, unlike the missing
// result for an unknown id or build.
std::optional<std::vector<std::string>> AppData::GetLanguages(std::string_view id,
                                                              std::string_view buildName) {
    for (const AppData& app : GetAllApps()) {
        for (const auto& [name, build] : app.StoreDatas) {
            if (build.Id != id) continue;
            if (const AppBuildData* wanted = app.Build(buildName)) return wanted->Languages;
            Log::Warning("Can not find build " + std::string(buildName));
            return std::nullopt;
        }
    }
    if (!CatalogRefused()) Log::Warning("Can not find app in AppData.");
    return std::nullopt;
}

}  // namespace ss
