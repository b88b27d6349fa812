/*
 * Checks a new entry point's default values, its static slots, and the stored action that runs
 * after the application regains focus. The slots and the focus state are static and outlive a
 * single test, so the fixture resets them. Frames advance only through engine.Step, which the
 * tests call before checking effects that are due by the end of a frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "shell/EntryPointBase.h"

namespace ss {
namespace {

class EntryPointBaseTest : public ::testing::Test {
  protected:
    void SetUp() override { EntryPointBase::ResetSlots(); }
    // Runs before the fixture's members are destroyed, so the slots are cleared while the engine
    // and entry still exist.
    void TearDown() override {
        EntryPointBase::ResetSlots();
        Application::Reset();
    }

    Engine engine;
    // Must stay below engine, since members are initialised in declaration order and this one uses
    // it.
    EntryPointBase& entry = engine.CreateNode("Application").AddComponent<EntryPointBase>();
};

TEST_F(EntryPointBaseTest, FreshEntryDefaults) {
    EXPECT_FALSE(entry.NewsUrl.empty());
    EXPECT_EQ(entry.NewsJsonFile, "notification.json");
    EXPECT_TRUE(entry.NewsNotify);
    EXPECT_EQ(entry.ShortName, "");
    EXPECT_EQ(entry.BuildName, "");
    EXPECT_TRUE(entry.ShowExternalLinks);
    EXPECT_EQ(entry.LoadTypeBase, LoadPage::Scrolling);
    EXPECT_EQ(entry.GoBackLoadType, GoBackType::DefaultType);
    EXPECT_TRUE(entry.BackNavigationByEscape);
    EXPECT_FALSE(entry.ShowPromotion);
    EXPECT_FALSE(entry.ShowTilebayPromo);
    EXPECT_TRUE(entry.Promos.empty());
    EXPECT_EQ(entry.LoadType, ResourcesLoadType::Default);
    EXPECT_FALSE(entry.ShowSplashScreen);
    for (const ObjectTemplate* t : {entry.SplashScreenTemplate, entry.LoadingSplashScreenTemplate,
                                    entry.ChildLockTemplate, entry.PopUpTemplate, entry.ImagePopUpTemplate,
                                    entry.InputPopUpTemplate, entry.MoreGamesTemplate, entry.RateUsTemplate})
        EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(entry.AppStarted);
    EXPECT_FALSE(entry.ReturnFromStoreAction);
}

TEST_F(EntryPointBaseTest, SlotsStartEmptyAndCurrentReadsEmptyAfterDestroy) {
    EXPECT_FALSE(EntryPointBase::Current);
    EXPECT_EQ(EntryPointBase::Options, nullptr);
    EXPECT_EQ(EntryPointBase::ResourcesLoader, nullptr);
    EXPECT_EQ(EntryPointBase::NavigationController, nullptr);
    EXPECT_FALSE(EntryPointBase::Loading);
    EXPECT_EQ(EntryPointBase::MediaPlayer, nullptr);

    EntryPointBase::Current = entry;
    EXPECT_EQ(EntryPointBase::Current.Get(), &entry);
    engine.Destroy(entry.GetNode());
    // The check waits for a step, so the test does not demand that Destroy takes effect at once.
    engine.Step(1.0f / 60);
    EXPECT_FALSE(EntryPointBase::Current);
}

TEST_F(EntryPointBaseTest, ReturnFromStoreRunsOnceAtTheEndOfTheFrameAfterFocus) {
    int runs = 0;
    entry.SetReturnFromStoreAction([&] { ++runs; });
    Application::SetFocus(false);
    engine.Step(1.0f / 60);
    EXPECT_EQ(runs, 0);

    // Regaining focus only schedules the action, and the repeated call must not schedule a second
    // run: the count stays 0 until the step, then becomes 1.
    Application::SetFocus(true);
    Application::SetFocus(true);
    EXPECT_EQ(runs, 0);
    engine.Step(1.0f / 60);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(entry.ReturnFromStoreAction);

    Application::SetFocus(true);  // nothing stored any more
    engine.Step(1.0f / 60);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ss
