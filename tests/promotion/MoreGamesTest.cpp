/*
 * Runs the page that promotes other apps on a small hand-built template and catalog, and in two
 * tests on the game's own page. The fixture's constructor builds the templates, routes the Android
 * bridge to a recording host, activates the entry and then installs the test catalog. A test opens
 * a page, calls Init to fill the list and EnableForCustomLoading to show it. Touches are queued
 * and take effect as frames run; their outcome shows in the recorded host calls or in the page's
 * notice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/scene/MoreGamesBuilder.h"
#include "platform/assets/Asset.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/widgets/Atlas.h"
#include "promotion/AppData.h"
#include "promotion/NativePluginFactory.h"
#include "promotion/UIMoreGames.h"
#include "promotion/UIMoreGamesItem.h"
#include "shell/StartUpFixture.h"

namespace ss {
namespace {

// The running app has two related apps and three other ones; o3's icon has no sprite.
constexpr const char* kCatalog = R"({
  "buldsRelations": [{"full": "googlePlayFull", "free": "googlePlayFree", "platform": "android", "storeName": "Play"}],
  "apps": [
    {"shortName": "starsums", "default": {"name": "StarSums", "icon": "i",
       "relatedApps": ["r1", "r2"], "otherApps": ["o1", "o2", "o3"]}, "googlePlayFree": {"id": "own"}},
    {"shortName": "r1", "default": {"name": "R1", "icon": "icon_r1"}, "googlePlayFree": {"id": "r1.free"}},
    {"shortName": "r2", "default": {"name": "R2", "icon": "icon_r2"}, "googlePlayFull": {"id": "r2.full"}},
    {"shortName": "o1", "default": {"name": "O1", "icon": "icon_o1"}, "googlePlayFree": {"id": "o1.free"}},
    {"shortName": "o2", "default": {"name": "O2", "icon": "icon_o2"}, "googlePlayFree": {"id": "o2.free"}},
    {"shortName": "o3", "default": {"name": "O3", "icon": "missing"}, "googlePlayFree": {"id": "o3.free"}},
    {"shortName": "tilebay", "default": {"name": "All", "icon": "icon_all"}, "googlePlayFree": {"id": "all.free"}}
  ]
})";

class HostRecorder : public IHostActivity {
  public:
    HostResult Call(std::string_view method, const std::vector<HostArgument>& arguments,
                    HostResultKind) override {
        // Writes a call as "method(argument)" using the first argument alone. That argument must
        // hold a string; std::get throws for another kind.
        calls.push_back(std::string(method) + "(" +
                        (arguments.empty() ? std::string() : std::get<std::string>(arguments[0])) + ")");
        return std::monostate{};
    }
    std::vector<std::string> calls;
};

/// A small page template: a list node, an item with an icon, the all-in-one button and a spare event
/// system, with the icon sprites of a test atlas.
Atlas& TestIcons() {
    // Six sprites of 8 by 8 lie side by side from x = 0 to 48, within the texture's width of 64;
    // the last one, "template", starts at 40. The loop bound has to match the length of the name
    // list. The objects live in the asset store, so the returned reference is good until the store
    // is cleared.
    Texture& picture = AssetStore::Create<Texture>(64, 16);
    Atlas& atlas = AssetStore::Create<Atlas>(picture);
    for (int i = 0; i < 6; ++i)
        atlas.AddSprite(
            std::vector<std::string>{"icon_r1", "icon_r2", "icon_o1", "icon_o2", "icon_all", "template"}[i],
            {static_cast<float>(i * 8), 0, 8, 8});
    return atlas;
}

// Serves as the builder for the list's items and, through the page template, for the all-in-one
// button.
void BuildTestItem(Node& root) {
    UIMoreGamesItem& item = root.AddComponent<UIMoreGamesItem>();
    item.Icon = Handle<Image>(root.CreateChild("Icon").AddComponent<Image>());
}

class MoreGamesTest : public StartUpFixture {
  protected:
    // The page's builder runs at each instantiation, not here, and reaches icons and itemTemplate
    // through the captured fixture, so both must still exist whenever a page is opened.
    MoreGamesTest() : icons(TestIcons()), itemTemplate("TestItem", BuildTestItem) {
        pageTemplate = std::make_unique<ObjectTemplate>("TestMoreGames", [this](Node& root) {
            Node& list = root.CreateChild("List");
            Node& ika = itemTemplate.Instantiate(&root, false);
            ika.SetName("IKAButton");
            // Marks the button with a sprite no catalog app uses, so a test can tell an untouched
            // button from a filled one.
            ika.GetComponent<UIMoreGamesItem>()->Icon->SetSprite(icons.GetSprite("template"));
            Node& spare = root.CreateChild("EventSystem");
            // The node sleeps before it receives its EventSystem, so the spare one is never added
            // to an active node.
            spare.SetActive(false);
            spare.AddComponent<EventSystem>();
            UIMoreGames& page = root.AddComponent<UIMoreGames>();
            page.ItemsList = Handle<Node>(list);
            // A plain pointer into the fixture: the page does not own the item template.
            page.ItemTemplate = &itemTemplate;
            page.IKAButton = Handle<UIMoreGamesItem>(*ika.GetComponent<UIMoreGamesItem>());
            page.ReserveEventSystem = Handle<Node>(spare);
            for (const std::string& name : icons.SpriteNames())
                page.Icons.emplace_back(icons.GetSprite(name));
        });
        NativePluginFactory::UseVariant(NativePluginFactory::Variant::Android);
        NativePluginFactory::SetAndroidHostReader([this] {
            // Hands out the shared recorder without storage statistics, so the bridge and the
            // tests look at the same list of calls.
            return NativePluginFactory::AndroidHost{host, nullptr};
        });
        entry->MoreGamesTemplate = pageTemplate.get();
        Activate();
        // Installed after Activate, so the test catalog is the one in force whatever activation
        // set up. The source returns the member's current text, which lets a test edit the catalog
        // and reset the tables.
        PromotionContext::SetCatalogSource([this] { return catalog; });
        AppData::ResetTables();
        Frames(1);
    }
    // The host reader captures the fixture and must go before it does. The assets are cleared
    // last, after the promotion state has been reset.
    ~MoreGamesTest() override {
        NativePluginFactory::UseVariant(std::nullopt);
        NativePluginFactory::SetAndroidHostReader(nullptr);
        AppData::ResetTables();
        AssetStore::Clear();
    }

    // Instantiates the page under the entry's node and returns it before Init, so a test can still
    // alter it. The template's root must carry a UIMoreGames component, as the result is
    // dereferenced unchecked.
    UIMoreGames& Open(const ObjectTemplate& page) {
        Node& node = page.Instantiate(&entry->GetNode(), false);
        return *node.GetComponent<UIMoreGames>();
    }
    // Gives an empty string both when the item has no image and when its image has no sprite.
    static std::string SpriteOf(const Node& item) {
        const Image* icon = item.GetComponent<UIMoreGamesItem>()->Icon.Get();
        return icon && icon->GetSprite() ? icon->GetSprite()->Name() : "";
    }

    Atlas& icons;
    ObjectTemplate itemTemplate;
    std::unique_ptr<ObjectTemplate> pageTemplate;
    std::string catalog = kCatalog;
    std::shared_ptr<HostRecorder> host = std::make_shared<HostRecorder>();
};

TEST_F(MoreGamesTest, ItemsAreNumberedAcrossBothListsRelatedFirstWithTheTemplatesIcons) {
    LogCapture log;
    UIMoreGames& page = Open(*pageTemplate);
    page.Icons.clear();  // the icons come from the template, not from this page
    page.Init();
    Node& list = *page.ItemsList;
    ASSERT_EQ(list.ChildCount(), 5u);
    // r2 has an id under googlePlayFull alone, while the other listed apps have theirs under
    // googlePlayFree; it is still listed, with the link "r2.full".
    const std::vector<std::string> links = {"r1.free", "r2.full", "o1.free", "o2.free", "o3.free"};
    // An icon without a sprite leaves the fifth item's image empty, yet the item keeps its place,
    // name and link.
    const std::vector<std::string> sprites = {"icon_r1", "icon_r2", "icon_o1", "icon_o2", ""};
    for (std::size_t i = 0; i < 5; ++i) {
        const Node& item = list.Child(i);
        EXPECT_EQ(item.Name(), "Item " + std::to_string(i + 1));
        EXPECT_EQ(item.GetComponent<UIMoreGamesItem>()->Link(), links[i]);
        EXPECT_EQ(SpriteOf(item), sprites[i]);
    }
    EXPECT_NE(list.Child(4).Find("missing"), nullptr);  // the icon's node takes the icon's name
    const Node& ika = page.IKAButton->GetNode();
    // Init replaces the "template" sprite the builder had put on the button.
    EXPECT_EQ(SpriteOf(ika), "icon_all");
    EXPECT_EQ(page.IKAButton->Link(), "all.free");
    EXPECT_EQ(log.Count(LogLevelKind::Info, "Showing tilebay"), 1);
}

TEST_F(MoreGamesTest, WithoutTheAllInOneAppInThisStoreTheButtonStaysAsTheTemplateMadeIt) {
    // 36 is the exact length of the searched text, so the whole id entry is swapped and the JSON
    // stays valid. A change to that text in the catalog needs a new length here.
    catalog.replace(catalog.find(R"("googlePlayFree": {"id": "all.free"})"), 36,
                    R"("nookFull": {"id": "all.nook"})");
    // Tables already built would still hold the old id, so they are dropped after the edit and
    // before the page opens.
    AppData::ResetTables();
    LogCapture log;
    UIMoreGames& page = Open(*pageTemplate);
    page.Init();
    EXPECT_EQ(SpriteOf(page.IKAButton->GetNode()), "template");
    EXPECT_EQ(page.IKAButton->Link(), "");
    EXPECT_EQ(log.CountContaining(LogLevelKind::Info, "tilebay"), 0);
    // A missing all-in-one app affects the button alone; the five items are still made.
    EXPECT_EQ(page.ItemsList->ChildCount(), 5u);
}

TEST_F(MoreGamesTest, TheSpareEventSystemWakesOnlyWhereTheSceneHasNone) {
    UIMoreGames& page = Open(*pageTemplate);
    // Starts from a hidden page, so that the following enable has to wake both the page and the
    // spare event system.
    page.DisableForCustomLoading();
    EXPECT_FALSE(page.GetNode().ActiveSelf());

    page.EnableForCustomLoading();
    EXPECT_TRUE(page.GetNode().ActiveSelf());
    EXPECT_TRUE(page.ReserveEventSystem->ActiveSelf());
    EXPECT_EQ(EventSystem::Current(), page.ReserveEventSystem->GetComponent<EventSystem>());
    page.DisableForCustomLoading();
    // Hiding the page also puts the spare system back to sleep, which leaves the scene with no
    // current one.
    EXPECT_FALSE(page.ReserveEventSystem->ActiveSelf());
    EXPECT_EQ(EventSystem::Current(), nullptr);

    // Now the scene has a system of its own, so the same enable call must leave the spare asleep
    // and the scene's one current.
    EventSystem& scenes = root->CreateChild("EventSystem").AddComponent<EventSystem>();
    page.EnableForCustomLoading();
    EXPECT_FALSE(page.ReserveEventSystem->ActiveSelf());
    EXPECT_EQ(EventSystem::Current(), &scenes);
}

TEST_F(MoreGamesTest, TouchingAnItemInAnAmazonFreeBuildOpensItThroughTheAmazonStore) {
    // The game's own page and catalog, as the settings menu opens them.
    entry->BuildName = "amazonFree";
    entry->MoreGamesTemplate = &MoreGamesBuilder::Page();
    // A null source drops the fixture's catalog in favour of the game's own; the reset after it
    // makes the tables follow.
    PromotionContext::SetCatalogSource(nullptr);
    AppData::ResetTables();
    UIMoreGames& page = Open(MoreGamesBuilder::Page());
    page.Init();
    page.EnableForCustomLoading();
    // Lets a frame pass on the shown page before the item's screen position is read.
    Frames(1);
    Node* first = page.ItemsList->Find("Item 1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SpriteOf(*first), "icon_countcritters");
    const Vec2 at = Canvas::ScreenCenterOf(*first);
    // Press and release are queued in separate frames at the same point, which makes up one
    // complete touch.
    Input::QueuePointer({0, PointerPhase::Began, at});
    Frames(1);
    Input::QueuePointer({0, PointerPhase::Ended, at});
    Frames(1);
    EXPECT_EQ(host->calls,
              std::vector<std::string>{"openAppInAmazonStore(com.brambleway.countcritters.amazon.free)"});
}

// The game's own page: every app shows its name under its icon, and a touch whose page cannot be opened
// here (no browser or store) says so on screen for a few seconds instead of doing nothing visible.
TEST_F(MoreGamesTest, ItemsShowTheirNamesAndATouchThatOpensNothingSaysSo) {
    entry->MoreGamesTemplate = &MoreGamesBuilder::Page();
    PromotionContext::SetCatalogSource(nullptr);
    AppData::ResetTables();
    // The desktop bridge opens pages through the URL opener, so the flag below decides whether a
    // touch succeeds. The recording Android host could not report such a failure.
    NativePluginFactory::UseVariant(NativePluginFactory::Variant::Desktop);
    bool opens = false;
    // Holds a reference to the local flag, so the opener has to be removed before the test
    // returns.
    Application::SetUrlOpener([&opens](const std::string&) { return opens; });
    UIMoreGames& page = Open(MoreGamesBuilder::Page());
    page.Init();
    page.EnableForCustomLoading();
    Frames(1);
    const std::vector<std::string> names = {"Count Critters", "Shape Sprouts", "Letter Lanterns"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Node* item = page.ItemsList->Find("Item " + std::to_string(i + 1));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetComponent<UIMoreGamesItem>()->Label->GetText(), names[i]);
    }
    Node& notice = *page.CannotOpenNotice;
    // Touches the named item at its centre and runs the two frames needed. The item must exist,
    // since the result of Find is dereferenced unchecked.
    const auto touch = [&](const char* name) {
        const Vec2 at = Canvas::ScreenCenterOf(*page.ItemsList->Find(name));
        Input::QueuePointer({0, PointerPhase::Began, at});
        Frames(1);
        Input::QueuePointer({0, PointerPhase::Ended, at});
        Frames(1);
    };
    EXPECT_FALSE(notice.ActiveSelf());
    touch("Item 1");
    EXPECT_TRUE(notice.ActiveSelf());
    // Runs 245 frames: four times 60, plus 5 to spare for the notice to go away.
    Frames(60 * 4 + 5);
    EXPECT_FALSE(notice.ActiveSelf());
    // The same kind of touch now succeeds, so the notice must stay hidden; this ties it to the
    // failure and not to touching as such.
    opens = true;
    touch("Item 2");
    EXPECT_FALSE(notice.ActiveSelf());
    Application::SetUrlOpener(nullptr);
}

}  // namespace
}  // namespace ss
