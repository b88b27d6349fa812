// Giving up one claim on a shared picture (Resources::ReleaseAsset, what a page's resource list does for
// each of its pictures when the page is hidden): the scene is walked for references, so the cost grows
// with the scene. N nodes, each with a texture widget and a sprite widget; one widget still shows the
// picture, so it stays and every round measures the same walk.

#include <benchmark/benchmark.h>

#include "platform/assets/Resources.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextureWidget.h"

namespace {

void BM_ReleaseASharedPicture(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    ss::Engine engine;
    ss::Texture* picture = ss::Resources::Load<ss::Texture>("Textures/splash");
    if (!picture) {
        state.SkipWithError("no Textures/splash in the built resources");
        return;
    }
    ss::Node& root = engine.CreateNode("Root");
    for (int i = 0; i < state.range(0); ++i) {
        ss::Node& node = root.CreateChild("Node" + std::to_string(i));
        node.AddComponent<ss::TextureWidget>();
        node.AddComponent<ss::SpriteWidget>();
    }
    root.Child(0).GetComponent<ss::TextureWidget>()->SetTexture(picture);
    for (auto _ : state) {
        ss::Resources::ReleaseAsset(*picture);
        benchmark::DoNotOptimize(picture->Width());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReleaseASharedPicture)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
