/*
 * Drives the desktop bridge through fake sources: the fixture supplies a catalog, a short name and
 * a changeable build name, and swaps the URL opener for one that records addresses. A test
 * typically sets the build name, calls the plugin, then compares the recorded addresses and the
 * captured log lines. The sources and the opener are static state that points back into the
 * fixture, so they have to be undone before the fixture dies. The locale test works on the process
 * environment instead, and the last test asks the factory which bridge it makes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "promotion/AppData.h"
#include "promotion/DesktopNativePlugin.h"
#include "promotion/NativePluginFactory.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

// The own app has an id under googlePlayFull, the fixture's starting build, so calls that open the
// app's own page find one without a test changing the build.
constexpr const char* Catalog = R"({
  "buldsRelations": [{"full": "googlePlayFull", "free": "googlePlayFree", "platform": "android", "storeName": "Play"}],
  "apps": [{"shortName": "self", "default": {"name": "Self"},
            "googlePlayFull": {"id": "com.example.self"}, "fuhuFull": {"id": "com.example.self.fuhu"}}]
})";

/// Sets an environment variable for the length of a test and puts the old value back.
class ScopedEnv {
  public:
    // Copies the old value into a string first, because the pointer from getenv may not survive
    // the setenv that follows. A null value removes the variable instead of setting it to an empty
    // text.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that did not exist before is removed again. Nested scopes undo themselves in
    // reverse order, so an inner one restores what the outer one had set.
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

  private:
    // Kept as a bare pointer, so the name must outlive the object; a string literal does.
    const char* name;
    // No value means the variable was unset, which differs from being set to an empty string.
    std::optional<std::string> previous;
};

class DesktopNativePluginTest : public testing::Test {
  protected:
    void SetUp() override {
        PromotionContext::SetCatalogSource([] { return std::string(Catalog); });
        PromotionContext::SetShortNameSource([] { return std::string("self"); });
        // Reads the member at each request, so assigning buildName in the middle of a test changes
        // the running build for the next plugin call.
        PromotionContext::SetBuildNameSource([this] { return buildName; });
        // The tables are dropped after the sources are set, so what is built next comes from this
        // catalog.
        AppData::ResetTables();
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            // True reports the page as opened.
            return true;
        });
    }
    // The build name source and the opener hold the fixture's address and would dangle if they
    // stayed installed.
    void TearDown() override {
        Application::SetUrlOpener(nullptr);
        PromotionContext::Reset();
        AppData::ResetTables();
        NativePluginFactory::UseVariant(std::nullopt);
    }

    std::string buildName = "googlePlayFull";
    std::vector<std::string> opened;
    DesktopNativePlugin plugin;
};

TEST_F(DesktopNativePluginTest, StorePagesOpenInTheBrowserAtTheWebPageOfTheRunningBuildsStore) {
    struct Case {
        const char* build;
        const char* expected;  // nullptr: that store has no web page
    };
    const Case cases[] = {
        {"googlePlayFree", "https://play.google.com/store/apps/details?id=com.example.app"},
        {"amazonUnderground", "https://www.amazon.com/gp/mas/dl/android?p=com.example.app"},
        {"samsungFull", "https://galaxystore.samsung.com/detail/com.example.app"},
        {"nookFree", "https://www.barnesandnoble.com/s/com.example.app"},
        {"fuhuFull", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        buildName = c.build;
        // The whole vector is compared below, so addresses of the previous row must be gone.
        opened.clear();
        // A fresh capture for each row keeps the count of 1 below from including errors of earlier
        // rows.
        LogCapture log;
        plugin.ShowOtherApp("com.example.app");
        if (c.expected) {
            EXPECT_EQ(opened, std::vector<std::string>{c.expected}) << c.build;
        } else {
            EXPECT_TRUE(opened.empty()) << c.build;
            EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "no store page of 'com.example.app'"), 1);
        }
    }
}

// Besides the empty id, each one holds a space or a character with a meaning of its own in a URL,
// such as '&', '/', '#' or '?'. They are refused with an error, not escaped into the address.
TEST_F(DesktopNativePluginTest, IdsThatAreNoPackageIdsOpenNothing) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    for (const char* id : {"", "com.example app", "x&y=1", "a/../b", "id#frag", "com.example.app?q"}) {
        opened.clear();
        plugin.ShowOtherApp(id);
        EXPECT_TRUE(opened.empty()) << id;
    }
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error,
                                 "DesktopNativePlugin: no store page of '' for the build 'googlePlayFull'"),
              1);
    EXPECT_EQ(
        loggedErrors.Count(LogLevelKind::Error,
                           "DesktopNativePlugin: no store page of 'a/../b' for the build 'googlePlayFull'"),
        1);
    EXPECT_EQ(loggedErrors.Count(
                  LogLevelKind::Error,
                  "DesktopNativePlugin: no store page of 'com.example app' for the build 'googlePlayFull'"),
              1);
    EXPECT_EQ(loggedErrors.Count(
                  LogLevelKind::Error,
                  "DesktopNativePlugin: no store page of 'com.example.app?q' for the build 'googlePlayFull'"),
              1);
    EXPECT_EQ(
        loggedErrors.Count(LogLevelKind::Error,
                           "DesktopNativePlugin: no store page of 'id#frag' for the build 'googlePlayFull'"),
        1);
    EXPECT_EQ(
        loggedErrors.Count(LogLevelKind::Error,
                           "DesktopNativePlugin: no store page of 'x&y=1' for the build 'googlePlayFull'"),
        1);
}

TEST_F(DesktopNativePluginTest, RatingAndPublisherListingOpenTheirPagesAndNothingIsInstalled) {
    plugin.RateThisApp();
    plugin.OpenAppPage();
    plugin.ShowPublisherApps();
    const std::vector<std::string> expected = {
        "https://play.google.com/store/apps/details?id=com.example.self",
        "https://play.google.com/store/apps/details?id=com.example.self",
        "https://play.google.com/store/search?q=pub:Brambleway%20Educational%20Games%20for%20Kids"};
    EXPECT_EQ(opened, expected);
    // The bridge reports nothing as installed, not even the running app's own id.
    EXPECT_EQ(plugin.CountInstalledApps({"com.example.self", "com.example.other"}), 0u);
    EXPECT_FALSE(plugin.IsAppInstalled("com.example.self"));
    plugin.RunOtherApp("com.example.other");
    // Still the three pages from above: running another app opens no address here.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_GE(plugin.FreeSpace(), 0);
}

TEST_F(DesktopNativePluginTest, CountryAndLanguageComeFromTheLocale) {
    // Both fallbacks are removed first, so the settings of the machine running the test cannot
    // decide the answers.
    ScopedEnv messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    {
        // The text splits at '_' and '.', giving language "de" and country "AT"; the encoding is
        // dropped.
        ScopedEnv all("LC_ALL", "de_AT.UTF-8");
        EXPECT_EQ(plugin.Language(), "de");
        EXPECT_EQ(plugin.Country(), "AT");
    }
    {
        // The "C" locale names neither a language nor a country, so both fall back to "en" and
        // "US".
        ScopedEnv all("LC_ALL", "C.UTF-8");
        EXPECT_EQ(plugin.Language(), "en");
        EXPECT_EQ(plugin.Country(), "US");
    }
    {
        ScopedEnv all("LC_ALL", nullptr);
        // With LC_ALL unset, LANG decides. "fr" has no country part, so the language is taken from
        // it and the country alone falls back to "US".
        ScopedEnv fr("LANG", "fr");
        EXPECT_EQ(plugin.Language(), "fr");
        EXPECT_EQ(plugin.Country(), "US");
    }
}

TEST_F(DesktopNativePluginTest, TheHostChoosesTheDesktopBridgeAndHeadlessRunsKeepTheLoggingOne) {
    NativePluginFactory::UseVariant(NativePluginFactory::Variant::Desktop);
    NativePluginFactory window;
    // The pointer form of the cast yields null for another bridge type, where the reference form
    // would throw.
    EXPECT_NE(dynamic_cast<DesktopNativePlugin*>(&window.GetNativePlugin()), nullptr);
    NativePluginFactory::UseVariant(NativePluginFactory::Variant::Editor);
    NativePluginFactory headless;
    LogCapture log;
    // The id and build would open a Play page on the desktop bridge, so an empty list shows that
    // the logging bridge took the call.
    headless.GetNativePlugin().ShowOtherApp("com.example.other");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Count(LogLevelKind::Info, "EditorNativePlugin.ShowOtherApp(com.example.other)"), 1);
}

}  // namespace
}  // namespace ss
