#pragma once
// A headless engine with a widget root and camera (1 unit = 1 pixel on 1024x769), the player's progress
// over an in-memory store, and the scene-wide dialog registry.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/GameNotification.h"
#include "game/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"
#include "tasks/PlayerInfo.h"

namespace ss {

class GameFixture : public ::testing::Test {
  protected:
    GameFixture() {
        ProcessState::Reset();
        auto owned = std::make_unique<MemoryPreferencesStore>();
        store = owned.get();
        Preferences::Use(std::move(owned));
        root = &engine.CreateNode("UI Root");
        root->AddComponent<WidgetRoot>();
        root->AddComponent<WidgetCamera>();
        // The dialog registry without its reset question, which it reports.
        LogCapture bare;
        notification = &Build<GameNotification>(*root, "Notification");
        EXPECT_EQ(bare.Count(LogLevelKind::Error,
                             "'Notification (GameNotification)' has invalid 'resetWindow' value"),
                  1);
    }
    ~GameFixture() override {
        ProcessState::Reset();
        Preferences::Use(nullptr);
        FontCache::Clear();
    }

    /// A component on a new child of `parent`, its fields set by `setup` before the node is first
    /// activated, as the scene builders do.
    template <class T>
    T& Build(Node& parent, const std::string& name, const std::function<void(T&)>& setup = {}) {
        Node& node = parent.CreateChild(name);
        node.SetActive(false);
        T& component = node.AddComponent<T>();
        if (setup) setup(component);
        node.SetActive(true);
        return component;
    }

    /// Runs frames of 1/60 s covering `seconds` of game time.
    void Wait(float seconds) { engine.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine engine;
    Node* root = nullptr;
    GameNotification* notification = nullptr;
    MemoryPreferencesStore* store = nullptr;  // owned by Preferences
};

}  // namespace ss
