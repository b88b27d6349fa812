#pragma once
// A headless engine with the game's application entry on an inactive "Application" node under a widget
// root, a start page and a second page below it, and the process-wide state the start-up touches reset
// before and after. `Activate` runs the entry's creation step; the next frame runs its start step.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ProcessState.h"
#include "platform/app/QualitySettings.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "popups/NewsHelper.h"
#include "popups/NotificationBase.h"
#include "popups/NotifyManager.h"
#include "popups/PopUpBase.h"
#include "promotion/PromotionContext.h"
#include "shell/PageBase.h"
#include "shell/UIButtonLockableBase.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"
#include "wiring/Application.h"
#include "wiring/NavigationController.h"

namespace ss {

/// A page that writes its navigation calls into a shared journal.
class JournalPage : public PageBase {
    SS_COMPONENT(JournalPage)
    std::vector<std::string>* journal = nullptr;
    void OnNavigatedTo(std::any arg) override {
        Write("to");
        PageBase::OnNavigatedTo(arg);
    }
    void OnNavigatedToCompleted() override {
        Write("toCompleted");
        PageBase::OnNavigatedToCompleted();
    }
    void OnOnPageLoaded() override {
        Write("loaded");
        PageBase::OnOnPageLoaded();
    }

  private:
    void Write(const std::string& what) {
        if (journal) journal->push_back(GetNode().Name() + "." + what);
    }
};

/// The game's entry, writing its start-up steps into the journal. `newsAtStart` queues the news member in
/// the start-up queue as well, as a derived entry may.
class JournalApplication : public shell::Application {
    SS_COMPONENT(JournalApplication)
    std::vector<std::string>* journal = nullptr;
    bool newsAtStart = false;

    void InitResourcesLoader() override {
        Write("InitResourcesLoader");
        shell::Application::InitResourcesLoader();
    }
    void FillNotifies() override {
        Write("FillNotifies");
        shell::Application::FillNotifies();
        if (newsAtStart) InitAppNotifyManager->Notifies.push_back(NewsHelper::SharedInstance());
    }
    void OnSplashScreenStarted() override {
        Write("OnSplashScreenStarted");
        shell::Application::OnSplashScreenStarted();
    }
    NavigationControllerBase* InitNavigationController() override {
        Write("InitNavigationController");
        return shell::Application::InitNavigationController();
    }
    void OnAppStarted() override {
        Write("OnAppStarted");
        shell::Application::OnAppStarted();
    }

  private:
    void Write(const std::string& what) {
        if (journal) journal->push_back(what);
    }
};

class StartUpFixture : public ::testing::Test {
  protected:
    StartUpFixture() {
        ResetProcessState();
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PopUpBase::AnimateOpenClose = false;
        BuildScene();
    }
    ~StartUpFixture() override {
        ResetProcessState();
        PopUpBase::AnimateOpenClose = true;
        Preferences::Use(nullptr);
        FontCache::Clear();
    }

    static void ResetProcessState() { ProcessState::Reset(); }

    /// The entry (inactive, settings at their defaults but `NewsNotify` off) and two pages under it.
    void BuildScene() {
        root = &engine.CreateNode("UI Root");
        root->AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
        root->AddComponent<WidgetCamera>();
        Node& app = root->CreateChild("Application");
        app.SetActive(false);
        entry = &app.AddComponent<JournalApplication>();
        entry->journal = &journal;
        entry->NewsNotify = false;
        entry->ShortName = "starsums";
        entry->BuildName = "googlePlayFree";
        startPage = &AddPage("StartPage");
        otherPage = &AddPage("OtherPage");
        entry->SetStartPage(startPage->GetNode());
    }

    JournalPage& AddPage(const std::string& name) {
        Node& node = entry->GetNode().CreateChild(name);
        JournalPage& page = node.AddComponent<JournalPage>();
        page.journal = &journal;
        page.WaitTimeLoadScreen = 0.5f;
        return page;
    }

    /// A fresh scene, as at the next launch: the slots, the history and the progress start empty again;
    /// the preferences are kept.
    void Rebuild() {
        engine.Destroy(*root);
        Frames(1);
        ProcessState::ResetForNextScene();
        PopUpBase::AnimateOpenClose = false;
        journal.clear();
        BuildScene();
    }

    /// Runs the creation step.
    void Activate() { entry->GetNode().SetActive(true); }
    void Frames(int n) { engine.StepFrames(n, 1.0f / 60); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    int Count(const std::string& step) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), step));
    }

    Engine engine;
    Node* root = nullptr;
    JournalApplication* entry = nullptr;
    JournalPage* startPage = nullptr;
    JournalPage* otherPage = nullptr;
    std::vector<std::string> journal;
};

}  // namespace ss
