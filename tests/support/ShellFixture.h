/*
 * Lets tests drive page navigation without the game's own start-up. The fixture builds the scene
 * and registers a plain entry as current; a test then adds pages, calls StartOn to install a
 * controller and steps frames, and reads the order of events from the call list its pages share.
 * The history and the controller live in static slots, so process state is reset both before and
 * after each test.
 */
#pragma once
// A headless engine with a widget root, an application entry in the context, and pages that record
// the navigation calls they receive.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "popups/PopUpBase.h"
#include "shell/EntryPointBase.h"
#include "shell/PageBase.h"
#include "shell/UIButtonLockableBase.h"
#include "wiring/NavigationController.h"

namespace ss {

class RecordingPage : public PageBase {
    SS_COMPONENT(RecordingPage)
    std::vector<std::string>* calls = nullptr;
    /// When set, each navigation call also records the history it sees: "A.to 3@2" (size, index).
    std::vector<std::string>* histories = nullptr;
    // Recorded before the base class acts, so calls that the base sets off appear later in the
    // list. The other overrides keep the same order.
    void OnNavigatedTo(std::any arg) override {
        Record("to");
        lastArg = arg;
        PageBase::OnNavigatedTo(arg);
    }
    void OnNavigatedToCompleted() override {
        Record("toCompleted");
        PageBase::OnNavigatedToCompleted();
    }
    void OnNavigatedFrom() override {
        Record("from");
        PageBase::OnNavigatedFrom();
    }
    void OnNavigatedFromCompleted() override {
        Record("fromCompleted");
        PageBase::OnNavigatedFromCompleted();
    }
    void OnOnPageLoaded() override {
        Record("loaded");
        loadedAt = Time::Now();
        PageBase::OnOnPageLoaded();
    }
    std::any lastArg;
    // Game time of the latest load; -1 means the page has not loaded yet.
    double loadedAt = -1;

  private:
    // Either list may be null and is then skipped. With three pages in the history and the third
    // one current, page A arriving gives "A.to 3@2".
    void Record(const std::string& what) {
        if (calls) calls->push_back(GetNode().Name() + "." + what);
        if (histories)
            histories->push_back(GetNode().Name() + "." + what + " " +
                                 std::to_string(NavigationControllerBase::Pages.size()) + "@" +
                                 std::to_string(NavigationControllerBase::CurrentPageIndex));
    }
};

class ShellFixture : public ::testing::Test {
  protected:
    ShellFixture() {
        ProcessState::Reset();
        root = &engine.CreateNode("UI Root");
        root->AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
        root->AddComponent<WidgetCamera>();
        Node& app = root->CreateChild("Application");
        entry = &app.AddComponent<EntryPointBase>();
        // Set by hand, because the tests may need the current entry before any frame has run.
        EntryPointBase::Current = *entry;
    }
    ~ShellFixture() override {
        ProcessState::Reset();
        NavigationControl::Clock = DefaultClock();
        FontCache::Clear();
    }

    static std::function<double()> DefaultClock() {
        static const std::function<double()> clock = NavigationControl::Clock;
        return clock;
    }

    /// An inactive page under the entry's node.
    RecordingPage& AddPage(const std::string& name) {
        Node& node = entry->GetNode().CreateChild(name);
        // Switched off before the page is added, so the page does not start out on an active node.
        node.SetActive(false);
        RecordingPage& page = node.AddComponent<RecordingPage>();
        page.calls = &calls;
        return page;
    }

    // The static slot keeps the controller alive. The returned reference is valid only until the
    // slot is reset or StartOn is called again.
    NavigationController& StartOn(RecordingPage& page) {
        auto controller = std::make_shared<NavigationController>(page);
        EntryPointBase::NavigationController = controller;
        return *controller;
    }

    void Frames(int n) { engine.StepFrames(n, 1.0f / 60); }
    /// Steps frames until `seconds` of game time have passed (rounded up to whole frames).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Press and release are queued for separate frames, so a call advances the game by two frames.
    void PressKey(Key key) {
        Input::QueueKey(key, true);
        Frames(1);
        Input::QueueKey(key, false);
        Frames(1);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // History order is kept, and an entry whose page no longer exists still takes its place,
        // so indices match CurrentPageIndex.
        for (const auto& p : NavigationControllerBase::Pages)
            out.push_back(p ? p->GetNode().Name() : "<gone>");
        return out;
    }

    Engine engine;
    Node* root = nullptr;
    EntryPointBase* entry = nullptr;
    std::vector<std::string> calls;
};

}  // namespace ss
