/*
 * Runs the built-in catalog through the store builds the Android plugin lists, and fails when an
 * app does not resolve or a lookup logs anything.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "promotion/AndroidNativePlugin.h"
#include "promotion/AppData.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

class AuthoredCatalogTest : public testing::Test {
  protected:
    void SetUp() override {
        AppData::ResetTables();
        PromotionContext::Reset();  // the built-in resource
        PromotionContext::SetShortNameSource([] { return std::string("starsums"); });
        // Read again at each query, so the loop changes store by assigning the member while the
        // tables stay loaded.
        PromotionContext::SetBuildNameSource([this] { return buildName; });
    }
    void TearDown() override {
        PromotionContext::Reset();
        AppData::ResetTables();
    }
    std::string buildName;
};

}  // namespace

TEST_F(AuthoredCatalogTest, EveryStoreBuildKnowsStarSumsAndResolvesItsAppsCleanly) {
    // Created before the first query, so complaints from reading the catalog are caught too.
    LogCapture log;
    ASSERT_FALSE(AppData::GetAllApps().empty());
    std::set<std::string> ownIds;
    const AndroidNativePlugin plugin(nullptr);
    for (const auto& [build, method] : plugin.BuildStoreMap()) {
        SCOPED_TRACE(build);
        buildName = build;
        EXPECT_TRUE(BuildsRelation::AllBuilds().contains(build));
        const std::string own = AppData::GetId();
        EXPECT_FALSE(own.empty());
        ownIds.insert(own);
        EXPECT_GE(AppData::GetRelatedApps().size(), 2u);
        EXPECT_GE(AppData::GetOtherApps().size(), 1u);
        EXPECT_FALSE(AppData::GetAnyVersionId("tilebay").empty());
    }
    // The set drops repeated ids, so a package shared by two builds would lower the count.
    EXPECT_EQ(ownIds.size(), 10u);  // one package per store build
    // An entry of any level fails the test, even a warning about one dropped app.
    for (const LogEntry& entry : log.Entries()) ADD_FAILURE() << entry.message;
}

}  // namespace ss
