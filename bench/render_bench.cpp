// Software-rendered frame at 1280x800 with about 500 quads and 50 cached text lines, and what the same
// frame costs the null renderer.

#include <benchmark/benchmark.h>

#include "platform/render/FontCache.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"

namespace {

using namespace ss;

constexpr int kWidth = 1280, kHeight = 800;

DrawCommand Quad(float x, float y, float w, float h, Color c) {
    DrawCommand d;
    d.corners = {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    d.color = c;
    return d;
}

/// A game-page-like frame: a background, 500 small tiles (some translucent, some textured, a few
/// rotated), 50 lines of text.
enum Part { kAll, kTilesOnly, kTextOnly };

DrawList MakeFrame(Texture& picture, Part part = kAll) {
    DrawList list;
    list.Add(Quad(0, 0, kWidth, kHeight, Color::Hex(0xfff6df)));
    for (int i = 0; i < 500 && part != kTextOnly; ++i) {
        const float x = static_cast<float>((i * 53) % (kWidth - 64)),
                    y = static_cast<float>((i * 97) % (kHeight - 64));
        DrawCommand d = Quad(x, y, 48, 48, Color::Hex(0x7ac943, i % 3 == 0 ? 0.6f : 1.0f));
        if (i % 4 == 0) {
            d.kind = DrawCommand::Kind::Textured;
            d.texture = picture;
            d.color = Color::White();
        }
        if (i % 25 == 0)
            d.corners = {Vec2{x + 24, y}, Vec2{x + 48, y + 24}, Vec2{x + 24, y + 48}, Vec2{x, y + 24}};
        list.Add(d);
    }
    for (int i = 0; i < 50 && part != kTilesOnly; ++i) {
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.font = std::string(FontCache::kDefaultFont);
        t.fontSize = 32;
        t.text = "Mia has " + std::to_string(i % 10) + " apples.";
        const Vec2 at{static_cast<float>((i % 5) * 250), static_cast<float>((i / 5) * 78)};
        t.corners = {at, at, at, at};
        t.color = Color::Hex(0x1d2a4d);
        list.Add(t);
    }
    return list;
}

Texture& Picture() {
    static Texture& t = []() -> Texture& {
        Texture& tex = AssetStore::Create<Texture>(64, 64);
        auto& px = tex.MutablePixels();
        for (std::size_t i = 0; i < px.size(); i += 4) px[i] = 255, px[i + 1] = 180, px[i + 3] = 255;
        return tex;
    }();
    return t;
}

void BM_SoftwareFrame1280x800(benchmark::State& state) {
    auto renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    const DrawList list = MakeFrame(Picture(), static_cast<Part>(state.range(0)));
    renderer->Render(list);  // fills the text cache and uploads the texture
    for (auto _ : state) renderer->Render(list);
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    state.counters["textRenders"] = static_cast<double>(renderer->TextRenders());
}
// 0: the whole frame; 1: background and tiles only; 2: background and text only.
BENCHMARK(BM_SoftwareFrame1280x800)
    ->Arg(kAll)
    ->Arg(kTilesOnly)
    ->Arg(kTextOnly)
    ->Unit(benchmark::kMillisecond);

void BM_NullRendererFrame(benchmark::State& state) {
    NullRenderer renderer;
    const DrawList list = MakeFrame(Picture());
    for (auto _ : state) renderer.Render(list);
    benchmark::DoNotOptimize(renderer.Commands());
}
BENCHMARK(BM_NullRendererFrame);

}  // namespace
