// The canvas widgets: laying out and emitting a page of N app items (a touch cell, an icon and a caption
// each, in a grid, over a background), and finding the item under a pointer. Headless: draw list only.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/assets/Texture.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRect.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/WidgetRoot.h"

namespace {

using namespace ss;

// The constructor builds the scene and runs one frame, so the timed loops measure no set-up. The
// calls they time are static and take no scene, which is why the object has to stay alive until
// its loop ends.
struct Page {
    Engine engine;
    DrawList list;
    Canvas* canvas = nullptr;

    explicit Page(int items) {
        Screen::SetSize(1280, 800);
        FontCache::SetResourcesFolder(STARSUMS_BUILD_RESOURCES);
        Texture& picture = AssetStore::Create<Texture>(256, 256);
        Atlas& atlas = AssetStore::Create<Atlas>(picture);
        Sprite* icon = atlas.AddSprite("icon", {0, 0, 160, 168});
        Node& ui = engine.CreateNode("UI Root");
        ui.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
        Node& root = ui.CreateChild("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->referenceResolution = {1024, 769};
        root.AddComponent<GraphicRaycaster>();
        Node& background = root.CreateChild("Background");
        background.AddComponent<CanvasRect>().Stretch();
        background.AddComponent<Image>();
        // From here to the end of the constructor this node hides the DrawList member of the same
        // name.
        Node& list = root.CreateChild("Items");
        list.AddComponent<CanvasRect>().Stretch();
        GridLayoutGroup& grid = list.AddComponent<GridLayoutGroup>();
        grid.cellSize = {100, 100};
        grid.constraintCount = 8;
        for (int i = 0; i < items; ++i) {
            Node& item = list.CreateChild("Item " + std::to_string(i + 1));
            item.AddComponent<CanvasRect>();
            // The cell's own image carries the clear colour, so the item adds no visible box
            // behind its icon and caption.
            item.AddComponent<Image>().SetColor(Color::Clear());
            Node& iconNode = item.CreateChild("Icon");
            // The 160 by 168 sprite halves to exactly 80 by 84, so keeping its aspect leaves no
            // empty margin in this rectangle.
            iconNode.AddComponent<CanvasRect>().Place({0.5f, 1}, {0, 0}, {80, 84});
            Image& image = iconNode.AddComponent<Image>();
            image.SetSprite(icon);
            image.preserveAspect = true;
            Node& label = item.CreateChild("Label");
            label.AddComponent<CanvasRect>().Place({0.5f, 0}, {0, 0}, {100, 20});
            label.AddComponent<Text>().SetText("Count Critters");
        }
        engine.CreateNode("EventSystem").AddComponent<EventSystem>();
        // One frame runs here so that whatever the engine does only on a scene's first step falls
        // outside the measurement.
        engine.Step(1.0f / 60);
    }
    // This body runs before the members are destroyed, so the engine still holds its nodes while
    // both process-wide stores are emptied for the next benchmark.
    ~Page() {
        AssetStore::Clear();
        FontCache::Clear();
    }
};

void BM_CanvasDrawList(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The list is reused between passes; clearing it keeps the last page's commands out of
        // this one while its storage can serve again.
        page.list.Clear();
        Canvas::BuildSceneDrawList(page.list);
        benchmark::DoNotOptimize(page.list.Commands().data());
    }
    // Read after the loop, this is the command count of the last pass alone and not a sum over the
    // passes.
    state.counters["commands"] = static_cast<double>(page.list.Commands().size());
}
BENCHMARK(BM_CanvasDrawList)->Arg(5)->Arg(64);

void BM_CanvasRaycast(benchmark::State& state) {
    Page page(static_cast<int>(state.range(0)));
    // The point lies on the vertical centre line of the 1280 by 800 screen set in the constructor,
    // since 640 is half of 1280.
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({640, 300}));
}
BENCHMARK(BM_CanvasRaycast)->Arg(5)->Arg(64);

}  // namespace
