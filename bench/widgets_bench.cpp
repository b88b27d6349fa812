// A frame of 500 widgets (labels and sprites in five panels), headless: engine step plus draw list.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"
#include "platform/render/SdlRenderer.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace {

// Appending avoids a false -Wrestrict of g++ 12 on "literal" + std::string.
std::string Named(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// Five panels of 100 widgets: even indices make 250 labels, odd ones 250 sprites with colliders.
// Of the sprites in a panel, 17 (3, 9, ... 99) are sliced boxes and 33 are stars. The assets go
// into process-wide stores, so only one Scene should exist at a time: the destructor empties those
// stores for everyone.
struct Scene {
    ss::Engine engine;
    ss::DrawList list;
    Scene() {
        ss::Screen::Reset();
        ss::Texture& tex = ss::AssetStore::Create<ss::Texture>(256, 256);
        ss::Atlas& atlas = ss::AssetStore::Create<ss::Atlas>(tex);
        atlas.AddSprite("star", {0, 0, 32, 32});
        // The 8-pixel borders are what the Sliced type below works with: they leave a 16x16 middle
        // of the 32x32 sprite to stretch.
        atlas.AddSprite("box", {32, 0, 32, 32}, {8, 8, 8, 8});
        ss::Node& root = engine.CreateNode("UI Root");
        root.AddComponent<ss::WidgetRoot>();
        root.AddComponent<ss::WidgetCamera>();
        for (int p = 0; p < 5; ++p) {
            ss::Node& panel = root.CreateChild(Named("panel", p));
            // Depths run 5, 4, 3, 2, 1, so creation order is the reverse of depth order and cannot
            // stand in for sorting.
            panel.AddComponent<ss::Panel>().SetDepth(5 - p);
            for (int i = 0; i < 100; ++i) {
                ss::Node& n = panel.CreateChild(Named("w", i));
                // A 10x10 grid, the same in every panel, so five widgets share each position.
                // Widget 57 sits at 7 * 90 - 450 = 180, 5 * 70 - 350 = 0.
                n.GetTransform().SetLocalPosition(
                    {static_cast<float>(i % 10) * 90 - 450, static_cast<float>(i / 10) * 70 - 350, 0});
                if (i % 2 == 0) {
                    auto& l = n.AddComponent<ss::Label>();
                    l.SetText(Named("Label ", i));
                    l.SetDepth(i % 7);
                } else {
                    auto& s = n.AddComponent<ss::SpriteWidget>();
                    s.SetAtlas(&atlas);
                    s.SetSpriteName(i % 3 == 0 ? "box" : "star");
                    if (i % 3 == 0) s.SetType(ss::SpriteWidget::Type::Sliced);
                    s.SetSize({64, 48});
                    s.SetDepth(i % 5);
                    n.AddComponent<ss::BoxCollider>();
                }
            }
        }
        // Takes the first-frame work out of the timings. BM_BuildDrawListOnly and BM_HitTest
        // depend on it, as they never step the engine themselves.
        engine.Step(1.0f / 60);
    }
    ~Scene() {
        // Members are destroyed after this body, so the engine and its nodes still exist here.
        // Locals declared after a Scene, such as the renderer, are already gone by then.
        ss::AssetStore::Clear();
        ss::FontCache::Clear();
    }
};

void BM_FrameWith500Widgets(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.engine.Step(1.0f / 60);
        ss::WidgetRoot::BuildSceneDrawList(scene.list);
        benchmark::DoNotOptimize(scene.list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(scene.list.Commands().size());
}
BENCHMARK(BM_FrameWith500Widgets);

// The same frame drawn by the software renderer into a 1280x800 offscreen surface.
void BM_FrameWith500WidgetsSoftware(benchmark::State& state) {
    Scene scene;
    // Has to follow the Scene, whose constructor resets the screen. The size matches the
    // renderer's surface, and the engine steps in the loop run with it.
    ss::Screen::SetSize(1280, 800);
    auto renderer = ss::SdlRenderer::CreateOffscreen(1280, 800);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        scene.engine.Step(1.0f / 60);
        ss::WidgetRoot::BuildSceneDrawList(scene.list);
        // The clear colour is read from the list, so the list is built before the renderer begins
        // the frame.
        renderer->Begin(scene.list.clearColor);
        renderer->Draw(scene.list);
        renderer->Present();
    }
    ss::Screen::Reset();
}
BENCHMARK(BM_FrameWith500WidgetsSoftware)->Unit(benchmark::kMillisecond);

// The widgets do not change between rounds, so this is the cost of rebuilding the list from a
// settled scene; subtracting it from BM_FrameWith500Widgets gives a rough idea of the engine step.
void BM_BuildDrawListOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        ss::WidgetRoot::BuildSceneDrawList(scene.list);
        benchmark::DoNotOptimize(scene.list.Commands().data());
    }
}
BENCHMARK(BM_BuildDrawListOnly);

void BM_HitTest(benchmark::State& state) {
    // HitTest is static and is not handed the scene, but the scene must stay alive for the loop to
    // have a camera and colliders to test.
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(ss::WidgetCamera::HitTest({500, 400}));
}
BENCHMARK(BM_HitTest);

}  // namespace
