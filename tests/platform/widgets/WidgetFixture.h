#pragma once
// A headless engine with a widget root (1 unit = 1 pixel on a 1024x769 screen) and a camera.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {

class WidgetFixture : public ::testing::Test {
  protected:
    WidgetFixture() {
        Screen::Reset();
        root = &engine.CreateNode("UI Root");
        root->AddComponent<WidgetRoot>();
        root->AddComponent<WidgetCamera>();
    }
    ~WidgetFixture() override { FontCache::Clear(); }

    /// A child of `parent` with a panel of `depth`.
    Node& AddPanel(Node& parent, const std::string& name, int depth) {
        Node& n = parent.CreateChild(name);
        n.AddComponent<Panel>().SetDepth(depth);
        return n;
    }

    /// A touchable widget of w x h at local (x, y).
    template <class W = Widget>
    W& AddTouchable(Node& parent, const std::string& name, Vec2 pos, Vec2 size, int depth = 0) {
        Node& n = parent.CreateChild(name);
        n.GetTransform().SetLocalPosition({pos.x, pos.y, 0});
        W& w = n.AddComponent<W>();
        w.SetSize(size);
        w.SetDepth(depth);
        auto& box = n.AddComponent<BoxCollider>();
        box.size = {size.x, size.y, 0};
        return w;
    }

    void Pointer(PointerPhase phase, Vec2 screen, int id = 0) {
        Input::QueuePointer({id, phase, screen});
        engine.Step(1.0f / 60);
    }

    Engine engine;
    Node* root = nullptr;
};

}  // namespace ss
