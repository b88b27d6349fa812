/*
 * Checks how the promotion catalog, a JSON text, is read into a table of apps and a table of build
 * relations, and how ids, names, icons, languages and pages are looked up from them. A lookup
 * starts from the running app's short name and build name, finds the relation that pairs the paid
 * and free editions, and picks an edition's data with the app's defaults beside it. Tables and
 * sources are static, so the fixture installs its own for each test and resets them afterwards.
 * Damaged input must give empty answers and a log line that isn't repeated by later lookups.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "promotion/AppData.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

using Texts = std::vector<std::string>;

// "me" runs in the Play store pair; its related apps cover the resolution rules, "plain" has no data in the
// build asked for, and "nook" stores only the paid edition in a store whose relation lacks a free one.
constexpr const char* Catalog = R"({
  "buldsRelations": [
    {"full": "googlePlayFull", "free": "googlePlayFree", "platform": "android", "storeName": "Google Play"},
    {"full": "samsungFull", "platform": "android", "storeName": "Samsung"},
    {"free": "amazonUnderground", "platform": "android", "storeName": "Underground"}
  ],
  "apps": [
    {"shortName": "me",
     "default": {"name": "Me", "icon": "icon_me", "relatedApps": ["paidOnly", "both", "noIcon", "ghost"],
                 "otherApps": ["both"], "languages": ["en"]},
     "googlePlayFree": {"id": "me.free", "relatedApps": [], "languages": ["en", "de"]},
     "googlePlayFull": {"id": "me.full", "relatedApps": ["both", "paidOnly"]},
     "samsungFull": {"id": "me.samsung", "redirectId": "me.samsung.redirect"}},
    {"shortName": "paidOnly", "default": {},
     "googlePlayFull": {"id": "paid.full", "name": "Paid Only", "icon": "icon_paid"}},
    {"shortName": "both", "default": {"name": "Both Default", "icon": "icon_both"},
     "googlePlayFull": {"id": "both.full", "name": "Both Paid"},
     "googlePlayFree": {"id": "both.free", "redirectId": "both.free.redirect", "name": "Both Free"},
     "samsungFull": {"id": "both.samsung"}},
    {"shortName": "noIcon", "default": {"name": "No Icon"}, "googlePlayFree": {"id": "noicon.free"}}
  ]
})";

// The sources read the two name fields when called, so a test can assign shortName or buildName
// halfway through and the next lookup runs as another app or build, with no new reading of the
// catalog.
class AppDataTest : public testing::Test {
  protected:
    void SetUp() override {
        UseCatalog(Catalog);
        PromotionContext::SetShortNameSource([this] { return shortName; });
        PromotionContext::SetBuildNameSource([this] { return buildName; });
    }
    void TearDown() override {
        // The name sources capture this, so they must be dropped before the fixture goes; left in
        // place, a later lookup would call into a destroyed object.
        PromotionContext::Reset();
        AppData::ResetTables();
    }
    // Changes the source and then empties the tables, so the next query reads the new text instead
    // of answering from the old. The lambda holds its own copy of the text, and nullopt plays a
    // missing catalog.
    void UseCatalog(std::optional<std::string> text) {
        PromotionContext::SetCatalogSource([text] { return text; });
        AppData::ResetTables();
    }
    // Keeps order and duplicates, as both are part of what the tests compare.
    static Texts Ids(const std::vector<AppBuildData>& apps) {
        Texts ids;
        for (const AppBuildData& app : apps) ids.push_back(app.Id);
        return ids;
    }

    std::string shortName = "me";
    std::string buildName = "googlePlayFree";
};

}  // namespace

TEST_F(AppDataTest, ReadsAppsInOrderWithDefaultAndBuildData) {
    const std::vector<AppData>& apps = AppData::GetAllApps();
    ASSERT_EQ(apps.size(), 4u);
    EXPECT_EQ(apps[0].ShortName, "me");
    EXPECT_EQ(apps[3].ShortName, "noIcon");
    EXPECT_EQ(apps[0].DefaultData.RelatedApps, (Texts{"paidOnly", "both", "noIcon", "ghost"}));
    // "me" has three builds. "default" is kept apart in DefaultData and isn't counted among them.
    EXPECT_EQ(apps[0].StoreDatas.size(), 3u);
    EXPECT_EQ(apps[0].StoreDatas.at("samsungFull").RedirectId, "me.samsung.redirect");

    const BuildsRelation::Table& builds = BuildsRelation::AllBuilds();
    // The Play relation gives two entries and the two one-sided ones give one each: 2 + 1 + 1 = 4.
    // A side the relation lacks reads as an empty string, as for samsungFull.
    EXPECT_EQ(builds.size(), 4u);  // the Play pair is entered under both names
    EXPECT_EQ(builds.at("googlePlayFree").Full, "googlePlayFull");
    EXPECT_EQ(builds.at("googlePlayFull").Free, "googlePlayFree");
    EXPECT_EQ(builds.at("samsungFull").Free, "");
    EXPECT_EQ(builds.at("amazonUnderground").StoreName, "Underground");
}

TEST_F(AppDataTest, RelatedAppsResolveIdNameAndIconForTheRunningStorePair) {
    LogCapture log;
    // The running googlePlayFree build lists no related apps, so the default four names are used.
    // paidOnly and both resolve; noIcon is dropped for its empty icon, and ghost is not in the
    // catalog, which leaves two.
    std::vector<AppBuildData> related = AppData::GetRelatedApps();
    ASSERT_EQ(related.size(), 2u);
    // Only the paid edition is published: its id, and its name and icon as the default has none.
    EXPECT_EQ(related[0].Id, "paid.full");
    EXPECT_EQ(related[0].Name, "Paid Only");
    EXPECT_EQ(related[0].Icon, "icon_paid");
    // Both editions: the free edition's redirect id, and the default name.
    EXPECT_EQ(related[1].Id, "both.free.redirect");
    // The default name wins over the edition's: "Both Free" is there but isn't used. The edition's
    // name serves when the default has none, as with paidOnly above.
    EXPECT_EQ(related[1].Name, "Both Default");
    EXPECT_EQ(related[1].Icon, "icon_both");
    EXPECT_EQ(log.Count(LogLevelKind::Warning,
                        "Incorrect app data: icon= id=noicon.free name=No Icon Maybe this "
                        "application is not published in this store."),
              1);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Can not find app: ghost"), 1);
}

TEST_F(AppDataTest, ABuildsNonEmptyListReplacesTheDefaultOneAndAnEmptyOneDoesNot) {
    buildName = "googlePlayFree";  // "relatedApps": [] there
    EXPECT_EQ(Ids(AppData::GetRelatedApps()), (Texts{"paid.full", "both.free.redirect"}));
    // This build lists both before paidOnly, the reverse of the default order, so the result shows
    // which list was taken. The free edition's redirect id is still preferred although the paid
    // build is running. It has no otherApps of its own, so those come from the default.
    buildName = "googlePlayFull";
    EXPECT_EQ(Ids(AppData::GetRelatedApps()), (Texts{"both.free.redirect", "paid.full"}));
    EXPECT_EQ(Ids(AppData::GetOtherApps()), (Texts{"both.free.redirect"}));
    buildName = "samsungFull";  // a store without a free edition
    LogCapture log;
    // With no free side in the relation, the paid edition's id is taken. The empty log shows that
    // a one-sided relation counts as normal and not as missing data.
    EXPECT_EQ(Ids(AppData::GetOtherApps()), (Texts{"both.samsung"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AppDataTest, GetAppsLogsAnUnknownAppStoreOrEmptyStoreAndAnswersNothing) {
    auto related = [](const AppBuildData& data) { return data.RelatedApps; };
    // One capture spans the three calls, so the counts add up over the test; each call is told
    // apart by its own message.
    LogCapture log;
    EXPECT_TRUE(AppData::GetApps("nobody", "googlePlayFree", related).empty());
    EXPECT_EQ(log.Count(LogLevelKind::Error,
                        "Can not find application:'nobody' Insert correct shortName for Application."),
              1);
    EXPECT_TRUE(AppData::GetApps("me", "", related).empty());
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Insert correct store name for Application."), 1);
    // The build is unknown, yet the default list is still walked: paidOnly, both and noIcon each
    // report the missing store, and ghost is reported as a missing app instead, so four names give
    // 3 + 1 errors.
    EXPECT_TRUE(AppData::GetApps("me", "fuhuFree", related).empty());
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Can not find store: fuhuFree"), 3);  // the three known apps
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Can not find app: ghost"), 1);

    // The selector decides which names are looked up; this one ignores the build data and returns
    // a fixed list, so the calling app's own lists play no part.
    std::vector<AppBuildData> single =
        AppData::GetApps("me", "googlePlayFull", [](const AppBuildData&) { return Texts{"both"}; });
    EXPECT_EQ(Ids(single), (Texts{"both.free.redirect"}));
}

TEST_F(AppDataTest, BuildDataLookupsWarnAboutMissingAppsAndBuilds) {
    LogCapture log;
    EXPECT_EQ(AppData::GetId(), "me.free");
    EXPECT_EQ(AppData::GetAppBuildData("both", "googlePlayFull")->Name, "Both Paid");
    // The app is known but has no such build, so the result is empty with one warning. The two
    // lookups before it succeeded and must have logged nothing, which the total of one confirms.
    EXPECT_FALSE(AppData::GetAppBuildData("both", "nookFree"));
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "Can not find build nookFree"), 1);
    EXPECT_TRUE(log.Entries().size() == 1);

    // Takes effect through the fixture's name source. An unknown running app gives an empty id and
    // a different warning from an unknown build.
    shortName = "missing";
    log.Clear();
    EXPECT_EQ(AppData::GetId(), "");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "Can not find app in AppData."), 1);
}

TEST_F(AppDataTest, VersionIdsComeFromTheRunningStoresEditions) {
    // Run as googlePlayFree, whose relation names both editions, so free and paid ids can be asked
    // for whichever of the two is running. A redirect id is preferred to the plain id where the
    // edition has one.
    EXPECT_EQ(AppData::GetFreeVersionId("both"), "both.free.redirect");
    EXPECT_EQ(AppData::GetFullVersionId("both"), "both.full");
    EXPECT_EQ(AppData::GetFreeVersionId("paidOnly"), "");
    // Free comes first and paid is the fallback: paidOnly has no free edition and gives its paid
    // id, while both has the two and gives the free one.
    EXPECT_EQ(AppData::GetAnyVersionId("paidOnly"), "paid.full");
    EXPECT_EQ(AppData::GetAnyVersionId("both"), "both.free.redirect");
    EXPECT_EQ(AppData::GetIdOrRedirectId("me", "samsungFull"), "me.samsung.redirect");
    EXPECT_EQ(AppData::GetIdOrRedirectId("me", ""), "");

    buildName = "samsungFull";
    EXPECT_EQ(AppData::GetFreeVersionId("both"), "");  // the relation has no free build
    EXPECT_EQ(AppData::GetAnyVersionId("both"), "both.samsung");
    // A build in no relation has no pair to look in, so the answer is empty even though the app
    // itself is in the catalog.
    buildName = "nookFull";  // in no relation
    EXPECT_EQ(AppData::GetAnyVersionId("both"), "");

    LogCapture log;
    EXPECT_EQ(AppData::GetIdOrRedirectId("ghost", "googlePlayFull"), "");
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "Can not find app in AppData."), 1);
}

TEST_F(AppDataTest, LanguagesOfTheAppOwningAnId) {
    // The id belongs to the paid build, but the languages come from the build asked for. That
    // build's own list, en and de, replaces the default of en alone.
    EXPECT_EQ(AppData::GetLanguages("me.full", "googlePlayFree"), (Texts{"en", "de"}));
    LogCapture log;
    // The first call finds the app by its id and then misses the build; the second finds no app
    // for the id. That is why each warning is counted once.
    EXPECT_FALSE(AppData::GetLanguages("me.full", "nookFree"));
    EXPECT_FALSE(AppData::GetLanguages("nobody.id", "googlePlayFree"));
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "Can not find build nookFree"), 1);
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "Can not find app in AppData."), 1);
}

TEST_F(AppDataTest, MissingOrBrokenCatalogLeavesTheTablesEmptyAndIsReportedOnce) {
    UseCatalog(std::nullopt);
    LogCapture log;
    // Three queries meet the missing catalog and one error is expected, so the failed reading has
    // to be remembered. Empty tables alone can't tell "not read yet" from "read and found
    // nothing".
    EXPECT_TRUE(AppData::GetAllApps().empty());
    EXPECT_EQ(AppData::GetId(), "");
    EXPECT_EQ(AppData::GetFreeVersionId("me"), "");
    EXPECT_EQ(log.Count(LogLevelKind::Error, "Can not find AppsDataJson:AppsData"), 1);

    UseCatalog(std::string("{broken"));
    for (int query = 0; query < 5; ++query) EXPECT_TRUE(AppData::GetAllApps().empty());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "AppData: AppsData is not a JSON object"), 1);

    UseCatalog(Catalog);
    AppData::ReadAddsData();
    // A good reading comes first, so the check below would catch old apps surviving into the
    // reading of a missing catalog.
    UseCatalog(std::nullopt);  // also empties the tables
    AppData::ReadAddsData();
    EXPECT_TRUE(AppData::AllAppsData().empty());
}

TEST_F(AppDataTest, ReadingAgainRebuildsBothTables) {
    ASSERT_EQ(AppData::GetAllApps().size(), 4u);
    // Set directly and not through UseCatalog, so the tables are still full when the reading
    // starts. ReadAddsData must replace their contents: 4 apps become 1, and the 4 relation
    // entries become 1.
    PromotionContext::SetCatalogSource([] {
        return std::string(R"({"buldsRelations": [{"full": "nookFull"}], "apps": [{"shortName": "x"}]})");
    });
    AppData::ReadAddsData();
    ASSERT_EQ(AppData::AllAppsData().size(), 1u);
    EXPECT_EQ(AppData::AllAppsData()[0].ShortName, "x");
    EXPECT_EQ(BuildsRelation::AllBuilds().size(), 1u);
}

TEST_F(AppDataTest, DamagedDocumentsAreLoggedAndAnswerNothing) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The damage goes deeper from row to row: the whole text, then the top-level arrays, then
    // single apps, their data and the relations. Each row names a part of the message expected for
    // it.
    const std::vector<Case> cases = {
        {"", "AppData: AppsData is not a JSON object"},
        {"{\"apps\": [", "AppData: AppsData is not a JSON object"},
        {"[1, 2]", "AppData: AppsData is not a JSON object"},
        {"{}", "AppData: AppsData has no \"buldsRelations\" array"},
        {R"({"buldsRelations": [], "apps": {"me": 1}})", "AppData: AppsData has no \"apps\" array"},
        {R"({"buldsRelations": [], "apps": [7, {"default": {}}]})",
         "an app that is not an object is skipped"},
        {R"({"buldsRelations": [], "apps": [{"shortName": 5}]})", "without a string \"shortName\""},
        {R"({"buldsRelations": [], "apps": [{"shortName": "me", "default": [], "googlePlayFree": "x"}]})",
         "AppData: \"default\" of \"me\" is not an object, ignored"},
        {R"({"buldsRelations": [3, {"full": 1}], "apps": []})", "a build relation that is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UseCatalog(std::string(c.text));
        // Created after the tables were emptied and before the first lookup, so the reading that
        // GetId sets off is logged into this capture.
        LogCapture log;
        EXPECT_EQ(AppData::GetId(), "");
        EXPECT_TRUE(AppData::GetRelatedApps().empty());
        EXPECT_EQ(AppData::GetAnyVersionId("me"), "");
        EXPECT_FALSE(AppData::GetLanguages("me.free", "googlePlayFree"));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

// A catalog that gives no apps, or whose entries are damaged, is reported by its first reading alone:
// lookups of every kind, again and again, add no line of their own.
TEST_F(AppDataTest, AnUnusableCatalogIsReportedOnceWhateverIsLookedUp) {
    // The last entry parses and has both arrays, but neither app is usable. It ends with no apps
    // like the others, by another route.
    const std::vector<std::optional<std::string>> catalogs = {
        std::nullopt,
        std::string("{broken"),
        std::string("{}"),
        std::string(R"({"buldsRelations": [], "apps": [7, {"shortName": 5}]})"),
    };
    for (const std::optional<std::string>& text : catalogs) {
        SCOPED_TRACE(text.value_or("(missing)"));
        UseCatalog(text);
        LogCapture log;
        AppData::ReadAddsData();
        // The number of lines the first reading produced. It also serves below as the index where
        // lines added by the lookups would begin.
        const std::size_t reading = log.Entries().size();
        EXPECT_GE(reading, 1u);
        for (int round = 0; round < 2; ++round) {
            // Asking outright for another reading must stay silent too, not just the lookups that
            // read on demand.
            AppData::ReadAddsData();
            EXPECT_EQ(AppData::GetId(), "");
            EXPECT_TRUE(AppData::GetRelatedApps().empty());
            EXPECT_TRUE(AppData::GetOtherApps().empty());
            EXPECT_EQ(AppData::GetAnyVersionId("me"), "");
            EXPECT_EQ(AppData::GetIdOrRedirectId("me", "googlePlayFree"), "");
            EXPECT_FALSE(AppData::GetLanguages("me.free", "googlePlayFree"));
            EXPECT_FALSE(AppData::GetAppBuildData("me", "googlePlayFree"));
        }
        // Each extra line becomes a failure of its own carrying its text, which shows what was
        // repeated; comparing sizes would give just a number.
        for (std::size_t i = reading; i < log.Entries().size(); ++i)
            ADD_FAILURE() << log.Entries()[i].message;
    }

    // Apps without any build relation: looking versions up does not read (and report) the file again.
    UseCatalog(R"({"buldsRelations": [3], "apps": [{"shortName": "me", "default": {"icon": 3}}]})");
    LogCapture log;
    // Here the app table has an entry while the relation table stays empty. If an empty relation
    // table alone set off a reading, the six lookups would repeat both warnings; each is expected
    // once.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(AppData::GetAnyVersionId("me"), "");
        EXPECT_EQ(AppData::GetFullVersionId("me"), "");
    }
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "AppData: a build relation that is not an object is skipped"),
              1);
    EXPECT_EQ(
        log.Count(LogLevelKind::Warning, "AppData: \"icon\" of \"me/default\" is not a string, ignored"), 1);
}

TEST_F(AppDataTest, ValuesOfTheWrongTypeAreSkippedAndTheRestIsKept) {
    UseCatalog(R"({
      "buldsRelations": [{"full": "googlePlayFull", "free": "googlePlayFree", "platform": 4},
                         {"full": "googlePlayFull", "free": "otherFree"}],
      "apps": [{"shortName": "me",
                "default": {"name": "Me", "icon": 3, "relatedApps": ["both", 9, "both"], "languages": "en"},
                "googlePlayFree": {"id": "me.free", "name": {"no": 1}}},
               {"shortName": "both", "default": {"name": "Both", "icon": "icon_both"},
                "googlePlayFree": {"id": "both.free"}}]
    })");
    LogCapture log;
    EXPECT_EQ(AppData::GetId(), "me.free");
    const AppData& me = AppData::AllAppsData().at(0);
    // The 9 is dropped by itself and the strings around it stay, duplicates included, so
    // GetRelatedApps gives both.free twice. "languages" is a string and not a list, so it is
    // ignored as a whole.
    EXPECT_EQ(me.DefaultData.RelatedApps, (Texts{"both", "both"}));
    EXPECT_TRUE(me.DefaultData.Icon.empty());
    EXPECT_TRUE(me.DefaultData.Languages.empty());
    // The object given as a name is ignored while the id beside it is kept, so one bad value
    // doesn't cost the build its other data.
    EXPECT_TRUE(me.StoreDatas.at("googlePlayFree").Name.empty());
    EXPECT_EQ(Ids(AppData::GetRelatedApps()), (Texts{"both.free", "both.free"}));
    EXPECT_TRUE(log.Contains("AppData: \"icon\" of \"me/default\" is not a string, ignored"));
    EXPECT_TRUE(
        log.Contains("AppData: \"relatedApps\" of \"me/default\" is not an array of strings, ignored"));
    EXPECT_TRUE(log.Contains("AppData: \"platform\" of a build relation is not a string, ignored"));
    // The second relation names googlePlayFull again: the first relation keeps it.
    EXPECT_TRUE(log.Contains("AppData: build \"googlePlayFull\" is in more than one build relation"));
    EXPECT_EQ(BuildsRelation::AllBuilds().at("googlePlayFull").Free, "googlePlayFree");
    // The second relation loses just the name already taken: googlePlayFull stays paired with
    // googlePlayFree, while otherFree is still entered and points to googlePlayFull.
    EXPECT_EQ(BuildsRelation::AllBuilds().at("otherFree").Full, "googlePlayFull");
}

// The pages a build may open are the catalog's "pages"; a catalog naming none, one without the key, one
// whose value is no list of strings and a missing catalog all open nothing.
TEST_F(AppDataTest, PagesAreWhatTheCatalogNamesAndNothingOtherwise) {
    // The rows share this tail with valid empty arrays, so "pages" is what differs between the
    // documents.
    const std::string apps = R"("buldsRelations": [], "apps": [])";
    const struct {
        std::optional<std::string> catalog;
        Texts pages;
        bool store;
    } cases[] = {
        {"{\"pages\": [\"store\", \"publisher\"], " + apps + "}", {"store", "publisher"}, true},
        {"{\"pages\": [], " + apps + "}", {}, false},
        {"{" + apps + "}", {}, false},
        {"{\"pages\": \"store\", " + apps + "}", {}, false},
        {std::nullopt, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.catalog.value_or("(missing)"));
        UseCatalog(c.catalog);
        EXPECT_EQ(AppData::Pages(), c.pages);
        EXPECT_EQ(AppData::MayOpen("store"), c.store);
        // No row names "news", so it must be refused even where other pages are allowed; the first
        // row would expose a check that asks merely whether there are pages.
        EXPECT_FALSE(AppData::MayOpen("news"));
    }
}

}  // namespace ss
