/*
 * Runs the application entry through start-up and checks what each stage leaves behind. Settings
 * on the entry are changed first, then Activate runs the creation step, the next frame runs the
 * start step, and further frames let pages load and timers expire. Results are read from the
 * journal that the entry and its pages write, and from the static slots of EntryPointBase, which
 * all tests share and the fixture resets. Rebuild stands for another launch: a new scene over the
 * same preferences.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StartUpFixture.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "resources/ResourcesLoaderBase.h"
#include "resources/ResourcesLoaderBytes.h"
#include "shell/UIButtonLockable.h"
#include "shell/UIButtonSimple.h"
#include "ui/SplashScreenPageBase.h"
#include "wiring/FrameworkTemplates.h"

namespace ss {
namespace {

using StartUp = StartUpFixture;

TEST_F(StartUp, CreationFillsTheContextAndStartEntersTheStartPageBeforeTheApplicationStarts) {
    entry->ShowExternalLinks = false;
    Activate();

    // Creation: Current, Options and the loader, the frame rate, the queues; every page hidden.
    EXPECT_EQ(EntryPointBase::Current.Get(), entry);
    EXPECT_EQ(EntryPointBase::Options, &OptionsProvider::Instance());
    EXPECT_EQ(NotificationBase::Options, EntryPointBase::Options);
    ASSERT_NE(EntryPointBase::ResourcesLoader, nullptr);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(PlayerInfo::Instance().ShortName(), "starsums");
    EXPECT_EQ(PlayerInfo::Instance().BuildName(), "googlePlayFree");
    EXPECT_FALSE(PlayerInfo::Instance().ShowExternalLinks());
    ASSERT_EQ(entry->AllPages().size(), 2u);
    EXPECT_FALSE(startPage->GetNode().ActiveSelf());
    EXPECT_FALSE(otherPage->GetNode().ActiveSelf());
    ASSERT_TRUE(entry->InitAppNotifyManager && entry->PromoNotifyManager);
    // The controller belongs to the start step, so code that runs during creation finds this slot
    // empty.
    EXPECT_EQ(EntryPointBase::NavigationController, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"InitResourcesLoader", "FillNotifies"}));

    // Start: the controller on the start page, which begins loading.
    Frames(1);
    ASSERT_NE(EntryPointBase::NavigationController, nullptr);
    EXPECT_EQ(EntryPointBase::NavigationController->ActivPage(), startPage);
    EXPECT_TRUE(startPage->GetNode().ActiveSelf());
    EXPECT_FALSE(otherPage->GetNode().ActiveSelf());
    EXPECT_FALSE(EntryPointBase::Loading);

    // The application starts only once the start page has loaded (0.5 s).
    Seconds(0.4f);
    // 25 frames have run by now, about 0.42 s. The 12 that follow make it 37, about 0.62 s, which
    // is past the page's 0.5 s wait.
    EXPECT_EQ(Count("OnAppStarted"), 0);
    Seconds(0.2f);
    // The application starts between the page's loaded and toCompleted entries, so its start code
    // runs before the arrival is reported complete.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "InitResourcesLoader", "FillNotifies", "InitNavigationController", "StartPage.to",
                           "StartPage.loaded", "OnAppStarted", "StartPage.toCompleted"}));
}

TEST_F(StartUp, EveryArrivalOnTheStartPageStartsTheApplicationAgain) {
    int appStarted = 0;
    entry->AppStarted = [&] { ++appStarted; };
    Activate();
    Seconds(1);
    ASSERT_EQ(appStarted, 1);
    auto& controller = *EntryPointBase::NavigationController;
    controller.NavitageTo(*otherPage);
    Seconds(1.5f);
    ASSERT_EQ(controller.ActivPage(), otherPage);
    // Going back to the start page loads it again, and that load raises AppStarted a second time.
    // Whatever is hooked to it has to cope with running more than once per launch.
    controller.GoBack();
    Seconds(1.5f);
    EXPECT_EQ(controller.ActivPage(), startPage);
    EXPECT_EQ(appStarted, 2);
    EXPECT_EQ(Count("OnAppStarted"), 2);
}

TEST_F(StartUp, WithSplashTheApplicationStartsWhenTheSplashStartsHidingNotWhenThePageLoads) {
    entry->ShowSplashScreen = true;
    entry->SplashScreenTemplate = &FrameworkTemplates::SplashScreen();
    // Far longer than the splash is shown, so a start of the application can be put down to the
    // splash and not to the page.
    startPage->WaitTimeLoadScreen = 10;
    Activate();
    ASSERT_TRUE(entry->SplashScreen);
    EXPECT_TRUE(entry->SplashScreen->GetNode().IsChildOf(entry->GetNode()));
    EXPECT_EQ(Count("OnSplashScreenStarted"), 1);

    const float showSeconds = entry->SplashScreen->TimeToShowSeconds;
    Seconds(showSeconds - 0.1f);
    EXPECT_EQ(Count("OnAppStarted"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Count("OnAppStarted"), 1);
    // The arrival is complete although the page has not loaded: with a splash, toCompleted does
    // not wait for the page's own loading time.
    EXPECT_EQ(Count("StartPage.loaded"), 0);
    EXPECT_EQ(Count("StartPage.toCompleted"), 1);

    Seconds(10);  // the page's own loading no longer starts the application
    EXPECT_EQ(Count("StartPage.loaded"), 1);
    EXPECT_EQ(Count("OnAppStarted"), 1);
}

TEST_F(StartUp, SplashSetWithoutItsTemplateFallsBackToStartingOnThePage) {
    entry->ShowSplashScreen = true;
    // Placed before Activate because the missing template is reported during creation.
    LogCapture log;
    Activate();
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, "SplashScreenTemplate is empty"), 1);
    Seconds(1);
    EXPECT_EQ(Count("OnAppStarted"), 1);
}

TEST_F(StartUp, SmallScreensLowerTheQualityLevelByOne) {
    struct Case {
        int width;
        int expected;
    };
    for (const Case c :
         {Case{800, QualitySettings::DefaultLevel - 1}, Case{801, QualitySettings::DefaultLevel},
          Case{480, QualitySettings::DefaultLevel - 1}}) {
        SCOPED_TRACE(c.width);
        // The quality level is process-wide and is lowered relative to its current value, so
        // without this reset the reductions of successive cases would add up. The limit is
        // inclusive: a width of 800 drops one level, 801 keeps the default.
        QualitySettings::Reset();
        Screen::SetSize(c.width, 600);
        // The size is read during creation, so each case needs a new entry that has not been
        // activated yet.
        Rebuild();
        Activate();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.expected);
    }
}

TEST_F(StartUp, OneLoaderHoweverOftenItIsAsked) {
    Activate();
    ResourcesLoaderBase* first = EntryPointBase::ResourcesLoader.get();
    ASSERT_NE(first, nullptr);
    // Both calls find the slot filled and leave it alone; a replaced loader would show up as a
    // different pointer.
    entry->InitResourcesLoader();
    entry->OnValidate();
    EXPECT_EQ(EntryPointBase::ResourcesLoader.get(), first);
}

TEST_F(StartUp, ALoaderAlreadyInTheSlotIsKept) {
    auto bytes = std::make_shared<ResourcesLoaderBytes>();
    EntryPointBase::ResourcesLoader = bytes;
    // Asks for another kind of loader than the one in the slot, to show that the slot wins over
    // LoadType.
    entry->LoadType = ResourcesLoadType::StreamingAssets;
    Activate();
    Frames(1);
    EXPECT_EQ(EntryPointBase::ResourcesLoader, bytes);
}

TEST_F(StartUp, TheLoaderThatLoadTypeNames) {
    struct Case {
        ResourcesLoadType type;
        const char* name;
    };
    for (const Case c : {Case{ResourcesLoadType::Default, "ResourcesLoaderDefault"},
                         Case{ResourcesLoadType::Bytes, "ResourcesLoaderBytes"},
                         Case{ResourcesLoadType::StreamingAssets, "ResourcesLoaderStreamingAssets"},
                         Case{static_cast<ResourcesLoadType>(7), "ResourcesLoaderDefault"}}) {
        SCOPED_TRACE(c.name);
        // A filled slot is kept, so without emptying it each later case would see the loader of
        // the first.
        EntryPointBase::ResourcesLoader.reset();
        entry->LoadType = c.type;
        entry->InitResourcesLoader();
        ASSERT_NE(EntryPointBase::ResourcesLoader, nullptr);
        const auto& loader = *EntryPointBase::ResourcesLoader;
        // Through a reference to a polymorphic class, typeid gives the type of the actual object.
        // The text of name() depends on the compiler and may carry extra characters, hence the
        // search for the class name inside it.
        const std::string typeName = typeid(loader).name();
        EXPECT_NE(typeName.find(c.name), std::string::npos) << typeName;
    }
}

TEST_F(StartUp, EachStartAddsOneLaunch) {
    Activate();
    // Counted in the creation step, before any frame has run; the frames that follow must not
    // count again.
    EXPECT_EQ(OptionsProvider::Instance().LaunchCount(), 1);
    Frames(2);
    EXPECT_EQ(OptionsProvider::Instance().LaunchCount(), 1);

    Rebuild();  // a second run over the same preferences
    Activate();
    Frames(2);
    EXPECT_EQ(OptionsProvider::Instance().LaunchCount(), 2);
}

TEST_F(StartUp, TheLaunchCountStopsAtItsLargestValue) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The second case reaches the limit by a normal step, the third starts on it and stays, since
    // adding one there would overflow a signed int.
    const struct { int32_t stored, counted; } cases[] = {{41, 42}, {kMax - 1, kMax}, {kMax, kMax}};
    for (const auto& c : cases) {
        Rebuild();
        OptionsProvider::Instance().SetLaunchCount(c.stored);
        Activate();
        Frames(2);
        EXPECT_EQ(OptionsProvider::Instance().LaunchCount(), c.counted) << c.stored;
    }
}

TEST_F(StartUp, TheLoadingPageIsMadeOnceHiddenUnderTheEntry) {
    entry->LoadingSplashScreenTemplate = &FrameworkTemplates::LoadingPage();
    Activate();
    // Creation does not make the loading page; the start step in the next frame does.
    EXPECT_FALSE(EntryPointBase::Loading);
    Frames(1);
    Node* loading = EntryPointBase::Loading.Get();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Name(), "Loading Page");
    EXPECT_EQ(loading->Parent(), &entry->GetNode());
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_EQ(loading->GetTransform().LocalPosition(), Vec3::Zero());

    // A loading-page transition uses it.
    EntryPointBase::NavigationController->NavitageTo(*otherPage, {}, LoadPage::LoadingPage);
    Frames(1);
    EXPECT_TRUE(loading->ActiveSelf());
}

TEST_F(StartUp, NewsOnQueuesTheNewsMemberAndAsksForTheNewsAddressOnce) {
    std::vector<std::string> asked;
    NewsHelper::SetDocumentSource([&](const std::string& url) -> std::optional<std::string> {
        asked.push_back(url);
        // No document is available, so the fetch ends without news: IsFetched stays false and no
        // pop-up is due.
        return std::nullopt;
    });
    entry->NewsNotify = true;
    entry->NewsUrl = "https://news.example/n";
    Activate();
    ASSERT_EQ(entry->PromoNotifyManager->Notifies.size(), 1u);
    EXPECT_EQ(entry->PromoNotifyManager->Notifies[0], NewsHelper::SharedInstance());
    EXPECT_EQ(NewsHelper::Instance().Priority, 20);
    EXPECT_EQ(NewsHelper::Instance().Status, NotifyStatus::Optional);
    EXPECT_TRUE(entry->InitAppNotifyManager->Notifies.empty());

    Frames(1);
    EXPECT_TRUE(asked.empty());  // the fetch waits one frame
    Frames(1);
    // The address is NewsUrl, BuildName, ShortName and the file name, joined by slashes.
    EXPECT_EQ(asked,
              std::vector<std::string>{"https://news.example/n/googlePlayFree/starsums/notification.json"});
    Seconds(2);
    EXPECT_FALSE(NewsHelper::Instance().IsFetched);
    EXPECT_FALSE(NewsHelper::Instance().NeedShowPopUp());
}

TEST_F(StartUp, NewsOffStartsNoFetchAndLeavesThePromotionalQueueEmpty) {
    int asked = 0;
    NewsHelper::SetDocumentSource([&](const std::string&) -> std::optional<std::string> {
        ++asked;
        return std::nullopt;
    });
    Activate();
    // Well past the second frame, in which the fetch would have been made with news on.
    Seconds(1);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(entry->PromoNotifyManager->Notifies.empty());
}

TEST_F(StartUp, PromotionNamesAndCatalogComeFromTheEntry) {
    Activate();
    EXPECT_EQ(PromotionContext::ShortName(), "starsums");
    // Changed after creation and still seen below, so the promotion code reads the name from the
    // entry at each call and keeps no copy.
    entry->BuildName = "amazonPaid";
    EXPECT_EQ(PromotionContext::BuildName(), "amazonPaid");
    // The catalog is the "AppsData" text of the entry's loader.
    const std::optional<std::string> catalog = PromotionContext::CatalogText();
    const TextAsset* viaLoader = EntryPointBase::ResourcesLoader->Load<TextAsset>("AppsData");
    ASSERT_NE(viaLoader, nullptr);
    ASSERT_TRUE(catalog.has_value());
    EXPECT_EQ(*catalog, std::string(viaLoader->Text()));
}

TEST_F(StartUp, ButtonFactoriesAddTheShellsButtons) {
    Activate();
    Node& node = root->CreateChild("Button");
    UIButtonSimpleBase* simple = entry->CreateUiButtonSimple(node);
    UIButtonSimpleBase* lockable = entry->CreateUiButtonLockable(node);
    // Both factories return the common base pointer, so only a dynamic_cast shows which class was
    // really added.
    EXPECT_NE(dynamic_cast<UIButtonSimple*>(simple), nullptr);
    EXPECT_NE(dynamic_cast<UIButtonLockable*>(lockable), nullptr);
}

}  // namespace
}  // namespace ss
