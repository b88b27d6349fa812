#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gallery/BundleDemo.h"
#include "gallery/GalleryPages.h"
#include "gallery/GalleryScene.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetCamera.h"
#include "popups/TilebayPopUp.h"
#include "resources/ResourcesLoaderFromAssetBundle.h"
#include "resources/SpriteMetaReader.h"
#include "shell/EntryPointBase.h"
#include "shell/NavigationControl.h"
#include "shell/NavigationControllerBase.h"
#include "shell/UIButtonLockableBase.h"

namespace ss {
namespace {

class GalleryTest : public ::testing::Test {
  protected:
    GalleryTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
        Screen::SetSize(1024, 769);
        Application::Reset();
        EntryPointBase::ResetSlots();
        NavigationControllerBase::ResetHistory();
    }
    ~GalleryTest() override {
        EntryPointBase::ResetSlots();
        NavigationControllerBase::ResetHistory();
        Application::Reset();
        AssetStore::Clear();
        FontCache::Clear();
        Resources::Reset();
        Screen::Reset();
    }

    void Seconds(float s) { engine.StepFrames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }
    void Tap(const std::string& path) {
        Node* node = engine.Find(path);
        ASSERT_NE(node, nullptr) << path;
        TapOn(*node);
    }
    /// A tap at the screen centre of `node`: it reaches whatever is topmost there.
    void TapOn(const Node& node) {
        const Vec2 at = WidgetCamera::ScreenCenterOf(node);
        Input::QueuePointer({0, PointerPhase::Began, at});
        engine.Step(1.0f / 60);
        Input::QueuePointer({0, PointerPhase::Ended, at});
        engine.Step(1.0f / 60);
    }
    bool Shown(const std::string& path) {
        Node* node = engine.Find(path);
        return node && node->ActiveInHierarchy();
    }

    Engine engine;
};

TEST_F(GalleryTest, PageNamesAreUniqueAndUsableInPaths) {
    std::set<std::string> names;
    for (const GalleryPage& page : GalleryPages()) {
        EXPECT_FALSE(page.name.empty());
        EXPECT_EQ(page.name.find('/'), std::string::npos) << page.name;
        // The index is a sibling of the pages under Gallery/Application, so a page with its name
        // would make the path ambiguous.
        EXPECT_NE(page.name, "Index");
        EXPECT_TRUE(names.insert(page.name).second) << "two pages named " << page.name;
        EXPECT_TRUE(page.build) << page.name;
    }
    // Without this an empty page list would pass, as the loop would check nothing.
    EXPECT_FALSE(names.empty());
}

// The index's button of every page opens that page, the page shows what its builder made, and its back
// button returns to the index; nothing on the way logs an error.
TEST_F(GalleryTest, EveryPageOpensFromTheIndexAndGoesBack) {
    LogCapture log;
    BuildGalleryScene(engine);
    Seconds(0.5f);
    ASSERT_TRUE(Shown("Gallery/Application/Index"));
    for (const GalleryPage& page : GalleryPages()) {
        SCOPED_TRACE(page.name);
        const std::string path = "Gallery/Application/" + page.name;
        Tap("Gallery/Application/Index/" + page.name);
        Seconds(0.6f);
        EXPECT_TRUE(Shown(path));
        EXPECT_FALSE(Shown("Gallery/Application/Index"));
        Node* content = engine.Find(path + "/Content");
        ASSERT_NE(content, nullptr);
        EXPECT_GT(content->ChildCount(), 0u);
        // Lets the page run for 60 more frames, so that errors from its updates also reach the
        // log.
        Seconds(1);
        Tap(path + "/Back");
        Seconds(0.6f);
        EXPECT_TRUE(Shown("Gallery/Application/Index"));
        EXPECT_FALSE(Shown(path));
    }
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevelKind::Error) << entry.message;
}

// The parts shown on the Buttons and Colour pages act as a child would see: the two-state button swaps
// its picture on each tap, the greyed star is white again when the window regains focus, Home returns to
// the index, and the colour box moves away from its first colour.
TEST_F(GalleryTest, ButtonsAndColourPagesWork) {
    BuildGalleryScene(engine);
    Seconds(0.5f);
    Tap("Gallery/Application/Index/Buttons");
    Seconds(1.2f);
    const std::string page = "Gallery/Application/Buttons/Content/";
    SpriteWidget* radio = engine.Find(page + "Toggle")->GetComponent<SpriteWidget>();
    EXPECT_EQ(radio->SpriteName(), "radio_off");
    Tap(page + "Toggle");
    EXPECT_EQ(radio->SpriteName(), "radio_on");
    Tap(page + "Toggle");
    EXPECT_EQ(radio->SpriteName(), "radio_off");

    SpriteWidget* star = engine.Find(page + "Star")->GetComponent<SpriteWidget>();
    Tap(page + "Grey");
    EXPECT_NE(star->GetColor(), Color::White());
    Application::SetFocus(false);
    engine.Step(1.0f / 60);
    EXPECT_NE(star->GetColor(), Color::White()) << "losing the focus changes nothing";
    Application::SetFocus(true);
    engine.Step(1.0f / 60);
    EXPECT_EQ(star->GetColor(), Color::White());

    Tap(page + "Home");
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Gallery/Application/Index"));
    EXPECT_FALSE(Shown("Gallery/Application/Buttons"));

    Tap("Gallery/Application/Index/Colour");
    Seconds(0.6f);
    Widget* box = engine.Find("Gallery/Application/Colour/Content/Box")->GetComponent<Widget>();
    const Color first = box->GetColor();
    Seconds(0.8f);
    EXPECT_NE(box->GetColor(), first);
    EXPECT_GT(box->GetColor().r, first.r) << "on its way from sky to red";
}

// The popups page: the plain template popup keeps its depth, 20; its green button opens a popup on top,
// made from its own template, at the next free depth (above the note at 50), and that one's green button
// opens another above it. A tap where they overlap reaches the newest, and each cross closes its own.
TEST_F(GalleryTest, PopupsPageOpensPopupsAboveEveryPanel) {
    BuildGalleryScene(engine);
    Seconds(0.5f);
    Tap("Gallery/Application/Index/Popups");
    Seconds(0.6f);
    const std::string path = "Gallery/Application/Popups";
    auto* page = engine.Find(path)->GetComponent<NavigationControl>();
    const Label* status = engine.Find(path + "/Content/Status")->GetComponent<Label>();
    auto popUp = [&](std::size_t i) { return dynamic_cast<SimpleImagePopUpBase*>(page->PopUps.at(i).Get()); };

    Tap(path + "/Content/Template");
    Seconds(0.7f);
    EXPECT_EQ(status->Text(), "Open, bottom to top: 20");
    TapOn(popUp(0)->YesButton->GetNode());
    Seconds(0.7f);
    ASSERT_EQ(page->LivePopUpCount(), 2u);
    ASSERT_NE(dynamic_cast<TilebayPopUp*>(popUp(1)), nullptr);
    EXPECT_EQ(status->Text(), "Open, bottom to top: 20, 51");
    TapOn(popUp(1)->YesButton->GetNode());
    Seconds(0.7f);
    EXPECT_EQ(status->Text(), "Open, bottom to top: 20, 51, 52");
    const Node* caption = popUp(2)->GetNode().Find("Content/Depth");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Label>()->Text(), "On top, depth 52");

    // The three crosses lie on one spot: each tap there closes the newest popup left.
    std::vector<Handle<Node>> opened;
    for (std::size_t i = 0; i < 3; ++i) opened.emplace_back(popUp(i)->GetNode());
    const Node& cross = popUp(0)->CancelCrossButton->GetNode();
    const std::vector<std::string> left = {"Open, bottom to top: 20, 51", "Open, bottom to top: 20",
                                           "No popup open"};
    for (std::size_t i = 0; i < left.size(); ++i) {
        TapOn(cross);
        EXPECT_EQ(status->Text(), left[i]);
        Seconds(0.8f);
        EXPECT_FALSE(opened[2 - i]) << "destroyed once it has slid away";
    }
    Tap(path + "/Content/OnTop");
    Seconds(0.7f);
    EXPECT_EQ(status->Text(), "Open, bottom to top: 51");
}

// The asset-bundles page: the loader's Load shows the built-in picture; the bundle it is handed shows its
// own picture until the loader unloads every bundle, which takes the picture along; handing the bundle
// over again brings both back.
TEST_F(GalleryTest, BundlesPageHandsOverAndUnloadsTheBundle) {
    BuildGalleryScene(engine);
    Seconds(0.5f);
    Tap("Gallery/Application/Index/Bundles");
    Seconds(0.6f);
    const std::string content = "Gallery/Application/Bundles/Content/";
    BundleDemo* demo = engine.Find("Gallery/Application/Bundles/Content")->GetComponent<BundleDemo>();
    auto picture = [&](const char* name) {
        return engine.Find(content + name)->GetComponent<TextureWidget>();
    };
    const Label* status = engine.Find(content + "Status")->GetComponent<Label>();
    ASSERT_NE(picture("FromLoader")->GetTexture(), nullptr);
    EXPECT_EQ(picture("FromLoader")->GetTexture()->Name(), "splash");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(picture("FromBundle")->GetTexture(), nullptr);
        EXPECT_EQ(picture("FromBundle")->GetTexture()->Width(), 1024);
        EXPECT_TRUE(demo->Loader().IsAssetBundleLoaded(BundleDemo::kBundleName));
        EXPECT_EQ(status->Text(), "The gallery bundle: in the loader's list");
        Tap(content + "UnloadAll");
        EXPECT_EQ(picture("FromBundle")->GetTexture(), nullptr);
        EXPECT_FALSE(demo->Loader().IsAssetBundleLoaded(BundleDemo::kBundleName));
        EXPECT_EQ(status->Text(), "The gallery bundle: unloaded, its picture with it");
        EXPECT_NE(picture("FromLoader")->GetTexture(), nullptr) << "the built-in picture stays";
        Tap(content + "HandOver");
    }
}

// Every effect of the effects page plays where it is shown: each node that a play moves stays on the
// screen.
TEST_F(GalleryTest, EveryEffectPlaysOnTheScreen) {
    BuildGalleryScene(engine);
    Seconds(0.5f);
    Tap("Gallery/Application/Index/Effects");
    Seconds(0.6f);
    const std::string content = "Gallery/Application/Effects/Content/";
    Node* show = engine.Find(content + "Show");
    ASSERT_NE(show, nullptr);
    for (const char* row : {"SoundRow", "RandomRow", "ParticleRow", "LoopedRow", "CompositeRow"}) {
        SCOPED_TRACE(row);
        Tap(content + row + "/Play");
        Seconds(0.2f);
        std::vector<const Node*> open{show};
        while (!open.empty()) {
            const Node* n = open.back();
            open.pop_back();
            for (std::size_t i = 0; i < n->ChildCount(); ++i) open.push_back(&n->Child(i));
            if (n == show) continue;
            const Vec2 at = WidgetCamera::ScreenCenterOf(*n);
            EXPECT_TRUE(at.x >= 0 && at.x <= Screen::Width() && at.y >= 0 && at.y <= Screen::Height())
                << n->Name() << " at " << at.x << "," << at.y;
        }
        Tap(content + row + "/Stop");
    }
}

}  // namespace
}  // namespace ss
