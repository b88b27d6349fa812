/*
 * Tests the Android, editor and default bridges and the factory that picks one. The fixture's
 * Android bridge sits on a host that records each call with its typed arguments and gives fixed
 * answers, while web addresses end up in a separate list through the replaced URL opener. A test
 * sets the build name, calls the bridge and compares the recorded calls, addresses or log lines as
 * whole sequences, so extra or reordered ones fail too. Catalog sources, opener, variant and host
 * reader are static and are reset after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "promotion/AndroidNativePlugin.h"
#include "promotion/AppData.h"
#include "promotion/DefaultNativePlugin.h"
#include "promotion/EditorNativePlugin.h"
#include "promotion/NativePluginFactory.h"
#include "promotion/PromotionContext.h"

namespace ss {
namespace {

// The default comparison covers the method, the requested result kind and the arguments including
// the type each one holds, so an int64_t 250 does not equal an int32_t 250.
struct HostCall {
    std::string method;
    std::vector<HostArgument> arguments;
    HostResultKind result;
    bool operator==(const HostCall&) const = default;
};

/// Answers like a device: two apps installed, country "DE", language "de".
class RecordingHost : public IHostActivity {
  public:
    HostResult Call(std::string_view method, const std::vector<HostArgument>& arguments,
                    HostResultKind result) override {
        // Recorded before answering, so calls without a special answer are seen too.
        calls.push_back({std::string(method), arguments, result});
        if (method == "getNumberOfInstalledApps") {
            int32_t count = 0;
            // Each known id adds 1 and each unknown one 0: {"a.one", "b.none", "a.two"} gives 2.
            for (const auto& id : std::get<std::vector<std::string>>(arguments.at(0))) count += installed(id);
            return count;
        }
        if (method == "isInstalled") return installed(std::get<std::string>(arguments.at(0)));
        // The explicit std::string selects the text alternative of the result.
        if (method == "getCountry") return std::string("DE");
        if (method == "getLanguage") return std::string("de");
        // Stands for a call that returns nothing, such as opening a store or vibrating.
        return std::monostate{};
    }
    static bool installed(const std::string& id) { return id == "a.one" || id == "a.two"; }

    std::vector<HostCall> calls;
};

// A field without a value plays a system call that gave no answer. The block getters note their
// name in reads, which shows which pair of calls was used and in what order; SdkInt leaves no
// note.
struct FakeStorage : IStorageStatistics {
    std::optional<int32_t> sdk = 30;
    std::optional<int64_t> blocksLong, blockSizeLong;
    std::optional<int32_t> blocks, blockSize;
    std::vector<std::string> reads;
    std::optional<int32_t> SdkInt() override { return sdk; }
    std::optional<int64_t> AvailableBlocksLong() override {
        // The comma operator notes the read first and then returns the value.
        return reads.push_back("blocksLong"), blocksLong;
    }
    std::optional<int64_t> BlockSizeLong() override {
        return reads.push_back("blockSizeLong"), blockSizeLong;
    }
    std::optional<int32_t> AvailableBlocks() override { return reads.push_back("blocks"), blocks; }
    std::optional<int32_t> BlockSize() override { return reads.push_back("blockSize"), blockSize; }
};

// The Amazon id contains a space, '&' and '=' on purpose of the escaping check, and the own app
// has no id for builds other than the two listed.
constexpr const char* Catalog = R"({
  "buldsRelations": [
    {"full": "amazonFull", "free": "amazonFree", "platform": "android", "storeName": "Amazon"}
  ],
  "apps": [
    {"shortName": "self", "default": {"name": "Self"},
     "googlePlayFree": {"id": "own.play"}, "amazonFree": {"id": "own amazon&x=1"}}
  ]
})";

class NativePluginTest : public testing::Test {
  protected:
    void SetUp() override {
        PromotionContext::SetCatalogSource([] { return std::string(Catalog); });
        PromotionContext::SetShortNameSource([] { return std::string("self"); });
        // Asked anew each time, so one plugin object can be tested under several builds by
        // assigning buildName.
        PromotionContext::SetBuildNameSource([this] { return buildName; });
        AppData::ResetTables();
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The reader and the opener may refer to the fixture or to a test's locals, so they are
    // removed here; the variant is cleared so the next test starts with the default choice.
    void TearDown() override {
        Application::SetUrlOpener(nullptr);
        PromotionContext::Reset();
        AppData::ResetTables();
        NativePluginFactory::UseVariant(std::nullopt);
        NativePluginFactory::SetAndroidHostReader(nullptr);
    }

    std::string buildName = "googlePlayFree";
    std::vector<std::string> opened;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    // Members are initialised in the order of declaration, so host must stay above plugin. Both
    // share the one recorder, which is why a test can read host->calls after using the plugin.
    AndroidNativePlugin plugin{host};
};

// Shortens the expected values for host calls that ask for no result.
HostCall Void(std::string method, std::vector<HostArgument> arguments) {
    return {std::move(method), std::move(arguments), HostResultKind::Void};
}

}  // namespace

TEST_F(NativePluginTest, StorePagesOpenThroughTheHostMethodOfEachBuildsStore) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"googlePlayFull", "openAppInGooglePlay"},
        {"googlePlayFree", "openAppInGooglePlay"},
        {"nookFull", "openAppInNookStore"},
        {"nookFree", "openAppInNookStore"},
        {"amazonFull", "openAppInAmazonStore"},
        {"amazonFree", "openAppInAmazonStore"},
        {"amazonUnderground", "openAppInAmazonStore"},
        {"samsungFull", "openAppInSamsungStore"},
        {"fuhuFull", "openAppInFuhuStore"},
        {"fuhuFree", "openAppInFuhuStore"}};
    // Catches a build added to the bridge's map without a row here; the loop alone would not
    // notice it.
    EXPECT_EQ(plugin.BuildStoreMap().size(), table.size());
    for (const auto& [build, method] : table) {
        SCOPED_TRACE(build);
        buildName = build;
        host->calls.clear();
        plugin.ShowOtherApp("com.example.x");
        // Takes the build as an argument, where ShowOtherApp uses the running one; both must reach
        // the same host method.
        plugin.ShowAppForCurrentStore("com.example.y", build);
        EXPECT_EQ(host->calls, (std::vector<HostCall>{Void(method, {std::string("com.example.x")}),
                                                      Void(method, {std::string("com.example.y")})}));
    }
}

TEST_F(NativePluginTest, RateThisAppAndOpenAppPageShowTheRunningAppsOwnId) {
    plugin.RateThisApp();
    plugin.OpenAppPage();
    EXPECT_EQ(host->calls, (std::vector<HostCall>{Void("openAppInGooglePlay", {std::string("own.play")}),
                                                  Void("openAppInGooglePlay", {std::string("own.play")})}));
}

TEST_F(NativePluginTest, BuildWithoutStoreRowIsLoggedAndCallsNothing) {
    // Only samsungFull has a row in the store map, so this build finds no host method.
    buildName = "samsungFree";
    LogCapture log;
    plugin.ShowOtherApp("com.example.x");
    plugin.RateThisApp();
    // With an empty build argument the error still names 'samsungFree', so the running build is
    // used in its place. That makes the third of the three errors.
    plugin.ShowAppForCurrentStore("com.example.x", "");
    EXPECT_TRUE(host->calls.empty());
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "no store for the build 'samsungFree'"), 3);
}

TEST_F(NativePluginTest, HostQueriesPassTypedArgumentsAndReturnTheHostsAnswers) {
    EXPECT_EQ(plugin.CountInstalledApps({"a.one", "b.none", "a.two"}), 2u);
    // An empty list still reaches the host, as the second expected call shows.
    EXPECT_EQ(plugin.CountInstalledApps({}), 0u);
    EXPECT_TRUE(plugin.IsAppInstalled("a.one"));
    EXPECT_FALSE(plugin.IsAppInstalled("b.none"));
    EXPECT_EQ(plugin.Country(), "DE");
    EXPECT_EQ(plugin.Language(), "de");
    plugin.Vibrate(250);
    plugin.RunOtherApp("com.example.next");
    const std::vector<HostCall> expected = {
        {"getNumberOfInstalledApps",
         {std::vector<std::string>{"a.one", "b.none", "a.two"}},
         HostResultKind::Int},
        {"getNumberOfInstalledApps", {std::vector<std::string>{}}, HostResultKind::Int},
        {"isInstalled", {std::string("a.one")}, HostResultKind::Boolean},
        {"isInstalled", {std::string("b.none")}, HostResultKind::Boolean},
        {"getCountry", {}, HostResultKind::String},
        {"getLanguage", {}, HostResultKind::String},
        Void("vibrate", {int64_t{250}}),
        Void("startAnotherAppAndFinishCurrent", {std::string("com.example.next")})};
    EXPECT_EQ(host->calls, expected);
}

TEST_F(NativePluginTest, WithoutHostActivityEveryHostOperationAnswersEmpty) {
    // A null host is a supported state: operations do nothing, and queries answer 0, false or an
    // empty string.
    AndroidNativePlugin bare(nullptr);
    LogCapture log;
    bare.Vibrate(10);
    bare.RateThisApp();
    bare.ShowOtherApp("x");
    bare.RunOtherApp("x");
    EXPECT_EQ(bare.CountInstalledApps({"a.one"}), 0u);
    EXPECT_FALSE(bare.IsAppInstalled("a.one"));
    EXPECT_EQ(bare.Country(), "");
    EXPECT_EQ(bare.Language(), "");
    // An empty search text matches any message, so this demands that no error was logged at all.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, ""), 0);
}

TEST_F(NativePluginTest, HostAnswersOfTheWrongKindOrNegativeCountsReadAsEmpty) {
    struct OddHost : IHostActivity {
        HostResult Call(std::string_view method, const std::vector<HostArgument>&, HostResultKind) override {
            // A count of -3 must read as 0; converted straight to an unsigned type it would become
            // a huge number.
            if (method == "getNumberOfInstalledApps") return int32_t{-3};
            // A string where a Boolean was requested counts as no answer, so the app reads as not
            // installed.
            return std::string("not a bool");
        }
    };
    AndroidNativePlugin odd(std::make_shared<OddHost>());
    EXPECT_EQ(odd.CountInstalledApps({"a"}), 0u);
    EXPECT_FALSE(odd.IsAppInstalled("a"));
}

TEST_F(NativePluginTest, PublisherListingOpensPlaySearchOrTheAmazonListingOfTheOwnId) {
    LogCapture log;
    plugin.ShowPublisherApps();
    buildName = "amazonFree";
    plugin.ShowPublisherApps();
    // The catalog has no own id for this build. The listing falls to the Play search, here with
    // the publisher name passed in instead of the default one.
    buildName = "amazonUnderground";
    plugin.ShowPublisherApps("Someone");
    const std::vector<std::string> expected = {
        "https://play.google.com/store/search?q=pub:Brambleway%20Educational%20Games%20for%20Kids",
        "https://www.amazon.com/gp/mas/dl/android?p=own%20amazon%26x%3D1&showAll=1",
        "https://play.google.com/store/search?q=pub:Someone"};
    EXPECT_EQ(opened, expected);
    for (const std::string& url : expected)
        EXPECT_EQ(log.Count(LogLevelKind::Info, "Showing MoreGames. URL=" + url), 1);
    // Publisher listings go through the URL opener and leave the host untouched.
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(NativePluginTest, FreeSpaceUsesTheCallsOfTheSystemsLevelInWholeMegabytes) {
    auto storage = std::make_shared<FakeStorage>();
    AndroidNativePlugin withStorage(host, storage);

    storage->sdk = 17;  // 3 GB as 786432 blocks of 4096 bytes
    storage->blocks = 786432;
    storage->blockSize = 4096;
    // 786432 * 4096 is 3221225472 bytes, and divided by 1048576 that is 3072. The product no
    // longer fits 32 bits, although both factors do, so it has to be formed in 64 bits.
    EXPECT_EQ(withStorage.FreeSpace(), 3072);
    EXPECT_EQ(storage->reads, (std::vector<std::string>{"blocks", "blockSize"}));

    // Level 18 is where the bridge changes to the 64-bit calls; 17 above still used the 32-bit
    // pair.
    storage->sdk = 18;
    storage->reads.clear();
    storage->blocksLong = 5'000'000'000LL;  // 5e9 blocks of 4 KiB
    storage->blockSizeLong = 4096;
    // 5000000000 * 4096 / 1048576 = 19531250; the block count alone is already too large for 32
    // bits.
    EXPECT_EQ(withStorage.FreeSpace(), 19'531'250);
    EXPECT_EQ(storage->reads, (std::vector<std::string>{"blocksLong", "blockSizeLong"}));

    // 5e9 * 1e12 is 5e21, far above the 64-bit limit of about 9.2e18, and must give 0 rather than
    // a wrapped number.
    storage->blockSizeLong = 1'000'000'000'000LL;  // the product does not fit 64 bits
    LogCapture log;
    EXPECT_EQ(withStorage.FreeSpace(), 0);
    storage->blockSizeLong.reset();
    EXPECT_EQ(withStorage.FreeSpace(), 0);
    EXPECT_EQ(AndroidNativePlugin(host).FreeSpace(), 0);
    // One error for each failure: the overflow, the missing block size and the bridge without
    // storage statistics.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "FreeSpace"), 3);
}

TEST_F(NativePluginTest, EditorBridgeLogsOneLinePerCallAndAnswersFixedValues) {
    EditorNativePlugin editor;
    LogCapture log;
    editor.Vibrate(40);
    editor.RateThisApp();
    editor.OpenAppPage();
    editor.RunOtherApp("a.b");
    editor.ShowOtherApp("c.d");
    editor.ShowPublisherApps();
    EXPECT_EQ(editor.CountInstalledApps({"a.one"}), 0u);
    EXPECT_FALSE(editor.IsAppInstalled("a.one"));
    EXPECT_EQ(editor.Country(), "US");
    // Asked twice on purpose of the log: each call writes its own line, so the answer is not
    // cached silently.
    EXPECT_EQ(editor.Country(), "US");
    EXPECT_EQ(editor.Language(), "en");
    EXPECT_EQ(editor.FreeSpace(), 1000);
    std::vector<std::string> lines;
    for (const LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.level, LogLevelKind::Info);
        lines.push_back(entry.message);
    }
    // The texts are compared exactly and in call order. They do not all follow one pattern: the
    // count logs as GetCountInstalledApps, and the last line is a bare "FreeSpace".
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "EditorNativePlugin.Vibrate(40)", "EditorNativePlugin.RateThisApp",
                  "EditorNativePlugin.OpenAppPage", "EditorNativePlugin.RunOtherApp(a.b)",
                  "EditorNativePlugin.ShowOtherApp(c.d)", "EditorNativePlugin.ShowPublisherApps(Brambleway)",
                  "EditorNativePlugin.GetCountInstalledApps", "EditorNativePlugin.IsAppInstalled",
                  "EditorNativePlugin.Country", "EditorNativePlugin.Country", "EditorNativePlugin.Language",
                  "FreeSpace"}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(NativePluginTest, DefaultBridgeIsSilentAndFreeSpaceIsAProgrammingError) {
    DefaultNativePlugin quiet;
    LogCapture log;
    quiet.ShowOtherApp("x");
    quiet.ShowPublisherApps();
    EXPECT_EQ(quiet.Country(), "US");
    EXPECT_EQ(quiet.Language(), "en");
    EXPECT_EQ(quiet.CountInstalledApps({"a"}), 0u);
    // Checked before FreeSpace is called, so it covers the silent operations alone.
    EXPECT_TRUE(log.Entries().empty());
    std::vector<std::string> failed;
    // Collects failed assertions so the call can return and its result be checked. The message is
    // copied because a string_view does not own its text, and the handler refers to a local, so it
    // is removed right after the call.
    SetAssertHandler([&](std::string_view message, std::string_view, int) { failed.emplace_back(message); });
    EXPECT_EQ(quiet.FreeSpace(), 0);
    SetAssertHandler(nullptr);
    EXPECT_EQ(failed, (std::vector<std::string>{"DefaultNativePlugin.FreeSpace is not implemented"}));
}

TEST_F(NativePluginTest, FactoryKeepsOneBridgePerFactoryOfTheChosenVariant) {
    NativePluginFactory first;
    NativePluginFactory second;
    INativePlugin& bridge = first.GetNativePlugin();
    // Repeated requests to one factory return the same object, while two factories do not share a
    // bridge.
    EXPECT_EQ(&bridge, &first.GetNativePlugin());
    EXPECT_NE(&bridge, &second.GetNativePlugin());
    EXPECT_NE(dynamic_cast<EditorNativePlugin*>(&bridge), nullptr);  // desktop builds

    NativePluginFactory::UseVariant(NativePluginFactory::Variant::Default);
    // The temporary factory lives until the end of this full expression, so the bridge is still
    // there when the cast is compared.
    EXPECT_NE(dynamic_cast<DefaultNativePlugin*>(&NativePluginFactory().GetNativePlugin()), nullptr);

    NativePluginFactory::UseVariant(NativePluginFactory::Variant::Android);
    int reads = 0;
    // Set before the Android bridge is first requested, since its creation is what reads the host.
    NativePluginFactory::SetAndroidHostReader([&] {
        ++reads;
        return NativePluginFactory::AndroidHost{host, nullptr};
    });
    NativePluginFactory android;
    android.GetNativePlugin().ShowOtherApp("com.example.x");
    android.GetNativePlugin().ShowOtherApp("com.example.x");
    EXPECT_EQ(reads, 1);  // the host is read once, when the bridge is made
    // Both calls arrive at the host although it was read once, so the bridge keeps hold of it.
    EXPECT_EQ(host->calls.size(), 2u);
    // A new variant does not replace a bridge that a factory has already made.
    EXPECT_NE(dynamic_cast<EditorNativePlugin*>(&first.GetNativePlugin()),
              nullptr);  // made before the switch
}

}  // namespace ss
