/*
 * Presses the back key on a started game entry and checks when a promotion poster appears, what
 * its buttons do and when the application quits. The fixture installs a fake device host and a
 * fixed catalog; each test then sends key or pointer input and reads the poster, the host's
 * records and the quit flag. The ids the host counts as installed decide which promotion is
 * offered. Preferences outlive NextRun, so a dismissal in one launch shapes the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/widgets/TextureWidget.h"
#include "popups/ImagePopUpBase.h"
#include "promotion/AppData.h"
#include "promotion/NativePluginFactory.h"
#include "resources/ResourcesLoaderBase.h"
#include "shell/StartUpFixture.h"
#include "wiring/FrameworkTemplates.h"
#include "wiring/PromotionsHelper.h"

namespace ss {
namespace {

// Two promoted apps: "countcritters" (a) and "shapesprouts" (b, whose free edition redirects), and one
// without a poster.
constexpr const char* kCatalog = R"({
  "buldsRelations": [{"full": "googlePlayFull", "free": "googlePlayFree", "platform": "android", "storeName": "Play"}],
  "apps": [
    {"shortName": "starsums", "default": {"name": "StarSums", "icon": "i"}, "googlePlayFree": {"id": "own.free"}},
    {"shortName": "countcritters", "default": {"name": "A", "icon": "ia"},
     "googlePlayFree": {"id": "a.free"}, "googlePlayFull": {"id": "a.full"}},
    {"shortName": "shapesprouts", "default": {"name": "B", "icon": "ib"},
     "googlePlayFree": {"id": "b.free", "redirectId": "b.redirect"}, "googlePlayFull": {"id": "b.full"}},
    {"shortName": "nopicture", "default": {"name": "C", "icon": "ic"}, "googlePlayFull": {"id": "c.full"}}
  ]
})";

/// Answers like a device on which the ids in `installed` are installed, and records every call.
class DeviceHost : public IHostActivity {
  public:
    // The count query needs a list of strings as its first argument, the other calls with
    // arguments a string; std::get throws on anything else. With `installed` at its default,
    // {"a.free", "a.full"} yields 1 and {"b.redirect", "b.full"} yields 0.
    HostResult Call(std::string_view method, const std::vector<HostArgument>& arguments,
                    HostResultKind) override {
        calls.push_back(std::string(method));
        if (method == "getNumberOfInstalledApps") {
            int32_t count = 0;
            for (const auto& id : std::get<std::vector<std::string>>(arguments.at(0)))
                count += static_cast<int32_t>(std::count(installed.begin(), installed.end(), id));
            counted.push_back(std::get<std::vector<std::string>>(arguments.at(0)));
            return count;
        }
        // Keeps the method and its first argument as text, such as
        // "openAppInGooglePlay(b.redirect)"; a call without arguments shows up in `calls` alone.
        if (!arguments.empty())
            opened.push_back(std::string(method) + "(" + std::get<std::string>(arguments[0]) + ")");
        return std::monostate{};
    }
    // The free edition of countcritters, so by default shapesprouts is the one left to offer.
    std::vector<std::string> installed{"a.free"};
    std::vector<std::string> calls, opened;
    std::vector<std::vector<std::string>> counted;
};

/// The started game entry offering promotions on its start page, on an Android device.
class PromotionsTest : public StartUpFixture {
  protected:
    // The reader captures `this` and looks up `host` whenever it is called, so the destructor has
    // to take it out again before the fixture goes away.
    PromotionsTest() {
        NativePluginFactory::UseVariant(NativePluginFactory::Variant::Android);
        NativePluginFactory::SetAndroidHostReader([this] {
            return NativePluginFactory::AndroidHost{host, nullptr};
        });
        Launch();
    }
    ~PromotionsTest() override {
        NativePluginFactory::UseVariant(std::nullopt);
        NativePluginFactory::SetAndroidHostReader(nullptr);
        AppData::ResetTables();
    }

    // The entry's fields are set before Activate, so it starts with them; the catalog source is in
    // place before the second of frames that follows.
    void Launch(bool showPromotion = true,
                std::vector<std::string> promos = {"countcritters", "shapesprouts"}) {
        entry->ShowPromotion = showPromotion;
        entry->Promos = std::move(promos);
        entry->ImagePopUpTemplate = &FrameworkTemplates::PosterPopUp();
        entry->PopUpTemplate = &FrameworkTemplates::TextPopUp();
        entry->ChildLockTemplate = &FrameworkTemplates::ChildLockBanner();
        Activate();
        PromotionContext::SetCatalogSource([] { return std::string(kCatalog); });
        AppData::ResetTables();
        Seconds(1);
    }
    /// The next launch with the same preferences.
    void NextRun(bool showPromotion = true) {
        // Reset comes before Launch so that the new run does not begin with the quit request of
        // the last one. `host` is kept, so its records add up over the runs.
        Rebuild();
        Application::Reset();
        Launch(showPromotion);
    }
    void PressBack() {
        // Press and release fall in separate frames, so two calls in a row count as two presses.
        Input::QueueKey(Key::Escape, true);
        Frames(1);
        Input::QueueKey(Key::Escape, false);
        Frames(1);
    }
    ImagePopUpBase* Poster() {
        // Null unless exactly one popup is live and it is an image poster; a popup of another type
        // fails the cast.
        return startPage->LivePopUpCount() == 1 ? dynamic_cast<ImagePopUpBase*>(startPage->PopUps[0].Get())
                                                : nullptr;
    }
    static Texture* Picture(const std::string& promo) {
        // Offers compares pointers, so it relies on the shared loader returning the same object
        // for the same path.
        return ResourcesLoaderBase::Shared()->Load<Texture>(PromotionsHelper::PicturePrefix + promo);
    }
    /// Every button component on the node acts, as a tap (or a finished hold) would make it.
    static void Tap(const Handle<Node>& node) {
        // A failed ASSERT leaves just this helper, and the calling test runs on. The call below
        // bypasses pointer input, so no holding time is involved.
        ASSERT_TRUE(node);
        for (UIButtonSimpleBase* b : node->GetComponents<UIButtonSimpleBase>()) b->HandleUsersAction();
    }
    static bool Offers(ImagePopUpBase* poster, const std::string& promo) {
        const auto* message =
            poster ? poster->GetNode().GetComponentInChildren<TextureWidget>(true) : nullptr;
        return message && message->GetTexture() == Picture(promo);
    }

    std::shared_ptr<DeviceHost> host = std::make_shared<DeviceHost>();
};

// Promotions are tried in the order of `Promos`: the count for countcritters is 1, so it is passed
// over; the count for shapesprouts is 0, so it is offered. The redirect id is asked for in place
// of "b.free".
TEST_F(PromotionsTest, TheBackKeyOffersTheFirstPromotionNotInstalledInsteadOfQuitting) {
    LogCapture log;
    PressBack();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_FALSE(entry->BackNavigationByEscape);
    ImagePopUpBase* poster = Poster();
    ASSERT_NE(poster, nullptr);
    EXPECT_TRUE(Offers(poster, "shapesprouts"));  // countcritters' free edition is installed
    EXPECT_EQ(poster->MarginPercent, 5);
    const std::vector<std::vector<std::string>> counted = {{"a.free", "a.full"}, {"b.redirect", "b.full"}};
    EXPECT_EQ(host->counted, counted);
    auto* yes = poster->YesButton->GetComponents<UIButtonLockableBase>().back();
    EXPECT_TRUE(yes->UseChildLock);
    EXPECT_TRUE(yes->ShowBanner);

    // The back key no longer closes popups or goes back: the poster stays, nothing quits.
    PressBack();
    EXPECT_EQ(Poster(), poster);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(PromotionsTest, LaterQuitsAndTheNextRunOffersTheSamePromotionAgain) {
    PressBack();
    // Capturing starts after the key press, so the one "quit" counted comes from the button.
    LogCapture log;
    Tap(Poster()->LaterButton);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(log.Count(LogLevelKind::Info, "quit"), 1);

    NextRun();
    PressBack();
    EXPECT_TRUE(Offers(Poster(), "shapesprouts"));
}

TEST_F(PromotionsTest, CancelQuitsAndTheNextRunSkipsItForGood) {
    PressBack();
    Tap(Poster()->CancelButton);
    EXPECT_TRUE(Application::QuitRequested());
    // This stored mark is what sets Cancel apart from Later, after which the same promotion comes
    // back.
    EXPECT_TRUE(OptionsProvider::Instance().IsPromoShown("shapesprouts"));

    NextRun();
    LogCapture log;
    PressBack();  // the only other promotion is installed: nothing is left, the key quits at once
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(log.Count(LogLevelKind::Info, "quit"), 1);
}

TEST_F(PromotionsTest, HeldYesOpensTheStoreQuitsOnReturnAndIsNeverOfferedAgain) {
    PressBack();
    Node& yes = *Poster()->YesButton;
    Frames(2);
    const Vec2 at = WidgetCamera::ScreenCenterOf(yes);
    Input::QueuePointer({0, PointerPhase::Began, at});
    // Nothing may open after 1.5 seconds of holding, but the store must be open after 1.5 + 0.7 =
    // 2.2 seconds and the release, so the gate's time lies in between.
    Seconds(1.5f);
    EXPECT_TRUE(host->opened.empty());  // the gate has not opened yet
    Seconds(0.7f);
    Input::QueuePointer({0, PointerPhase::Ended, at});
    Frames(1);
    EXPECT_EQ(host->opened, std::vector<std::string>{"openAppInGooglePlay(b.redirect)"});
    EXPECT_TRUE(OptionsProvider::Instance().IsPromoShown("shapesprouts"));
    EXPECT_FALSE(Application::QuitRequested());  // not before the user comes back

    LogCapture log;
    // Losing and regaining focus stands for the visit to the store; the frames in between let each
    // change be noticed.
    Application::SetFocus(false);
    Frames(2);
    Application::SetFocus(true);
    Frames(2);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(log.Count(LogLevelKind::Info, "quit"), 1);

    NextRun();
    PressBack();
    EXPECT_EQ(Poster(), nullptr);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(PromotionsTest, WithPromotionsOffTheBackKeyGoesStraightBack) {
    NextRun(false);
    PressBack();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_TRUE(entry->BackNavigationByEscape);
    // The constructor has already launched once with promotions on, but no key was pressed then,
    // so an empty record covers both launches.
    EXPECT_TRUE(host->counted.empty());
}

// "nopicture" is not installed and so gets chosen, but it has no picture to show. The failed offer
// is not remembered: two presses make two count queries, and neither quits.
TEST_F(PromotionsTest, AMissingPosterShowsNothingAndEveryPressAsksAgain) {
    Rebuild();
    Launch(true, {"nopicture"});
    LogCapture log;
    PressBack();
    PressBack();
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(host->counted.size(), 2u);
}

TEST_F(PromotionsTest, PromotionsWaitUntilGoingBackWouldQuit) {
    // On the second page the key goes back; with a popup on the first page it closes the popup.
    EntryPointBase::NavigationController->NavitageTo(otherPage->GetLink());
    Seconds(1);
    PressBack();
    Seconds(1);
    EXPECT_EQ(EntryPointBase::NavigationController->ActivPage(), startPage);
    ASSERT_NE(startPage->CreatePopUp(), nullptr);
    PressBack();
    Seconds(1);
    EXPECT_EQ(startPage->LivePopUpCount(), 0u);
    // Neither press so far has asked the host, and Escape navigation is still on; the next press
    // is the first that would quit.
    EXPECT_TRUE(host->counted.empty());
    EXPECT_TRUE(entry->BackNavigationByEscape);

    PressBack();
    EXPECT_TRUE(Offers(Poster(), "shapesprouts"));
}

}  // namespace
}  // namespace ss
