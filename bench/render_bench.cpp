// Software-rendered frame at 1280x800 with about 500 quads and 50 cached text lines, and what the same
// frame costs the null renderer; the first frame of a new renderer with a background covering the screen,
// and scaling that background ahead (ours on 1 and 4 threads, SDL's own linear stretch beside it).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/render/FontCache.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PictureScaler.h"
#include "platform/render/SdlRenderer.h"

namespace {

using namespace ss;

constexpr int kWidth = 1280, kHeight = 800;

// Corners run top-left, top-right, bottom-right, bottom-left, with y growing downwards. The turned
// tiles in MakeFrame go round in the same direction.
DrawCommand Quad(float x, float y, float w, float h, Color c) {
    DrawCommand d;
    d.corners = {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    d.color = c;
    return d;
}

/// A game-page-like frame: a background, 500 small tiles (some translucent, some textured, a few
/// rotated), 50 lines of text.
enum Part { kAll, kTilesOnly, kTextOnly };

// The full-screen background is added for every part, and `part` then switches off a loop through
// its condition: kAll gives 1 + 500 + 50 = 551 commands, kTilesOnly 501 and kTextOnly 51. Nothing
// is random, so calls with the same arguments build the same frame.
DrawList MakeFrame(Texture& picture, Part part = kAll) {
    DrawList list;
    list.Add(Quad(0, 0, kWidth, kHeight, Color::Hex(0xfff6df)));
    for (int i = 0; i < 500 && part != kTextOnly; ++i) {
        // The remainders scatter the tiles but leave a 64-pixel margin, so a 48-pixel tile stays
        // on the screen: x + 48 is at most 1215 + 48 = 1263, y + 48 at most 735 + 48 = 783. Tile
        // 30 lands at 1590 % 1216 = 374, 2910 % 736 = 702.
        const float x = static_cast<float>((i * 53) % (kWidth - 64)),
                    y = static_cast<float>((i * 97) % (kHeight - 64));
        DrawCommand d = Quad(x, y, 48, 48, Color::Hex(0x7ac943, i % 3 == 0 ? 0.6f : 1.0f));
        // White replaces the green together with its 0.6 alpha, so tile 12, a multiple of both 3
        // and 4, is textured and loses its translucency.
        if (i % 4 == 0) {
            d.kind = DrawCommand::Kind::Textured;
            d.texture = picture;
            d.color = Color::White();
        }
        // A diamond through the middles of the tile's edges: it stays within the same 48x48 box,
        // but its sides no longer follow the axes.
        if (i % 25 == 0)
            d.corners = {Vec2{x + 24, y}, Vec2{x + 48, y + 24}, Vec2{x + 24, y + 48}, Vec2{x, y + 24}};
        list.Add(d);
    }
    for (int i = 0; i < 50 && part != kTilesOnly; ++i) {
        DrawCommand t;
        t.kind = DrawCommand::Kind::Text;
        t.font = std::string(FontCache::kDefaultFont);
        t.fontSize = 32;
        // i % 10 repeats, so the 50 lines hold only ten different strings.
        t.text = "Mia has " + std::to_string(i % 10) + " apples.";
        const Vec2 at{static_cast<float>((i % 5) * 250), static_cast<float>((i / 5) * 78)};
        // The command carries a position only: the four corners coincide, so they give the text no
        // width or height.
        t.corners = {at, at, at, at};
        t.color = Color::Hex(0x1d2a4d);
        list.Add(t);
    }
    return list;
}

// Made on first use and shared by the benchmarks after that, so repeated runs add no further
// textures to the store.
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
    // The benchmark's argument is the Part value itself, so the registered arguments have to be
    // enumerators of Part.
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

// The game's background: 1024x769 stretched to cover 1280x800 (1280x962, 81 rows over each edge).
constexpr int kPictureW = 1024, kPictureH = 769, kCoverH = 962, kOverhang = (kCoverH - kHeight) / 2;

// A gradient with fine noise: the first byte follows the column (1023 / 4 = 255 at the right
// edge), the second the row, and the third keeps the low eight bits of p * 7, so pixel 37 gives
// 259 - 256 = 3. Alpha is 255 throughout, which makes the picture opaque.
std::vector<std::uint8_t> BackgroundPixels() {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kPictureW) * kPictureH * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        const std::size_t p = i / 4;
        px[i] = static_cast<std::uint8_t>(p % kPictureW / 4),
        px[i + 1] = static_cast<std::uint8_t>(p / kPictureW / 3);
        px[i + 2] = static_cast<std::uint8_t>(p * 7), px[i + 3] = 255;
    }
    return px;
}

// Scales to the full cover height but keeps only the visible window, so `out` holds 800 rows and
// not 962. The run is timed by the wall clock, because work done on other threads would not show
// in the main thread's CPU time.
void BM_PrescaleBackground(benchmark::State& state) {
    const std::vector<std::uint8_t> source = BackgroundPixels();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kWidth) * kHeight * 4);
    const PictureScaler::Source from{
        source.data(), kPictureW, kPictureH, kPictureW * 4, {0, 0, kPictureW, kPictureH},
        kWidth,        kCoverH,   true};
    // The window starts (962 - 800) / 2 = 81 rows down the scaled picture.
    const PictureScaler::Target to{out.data(), kWidth * 4, {0, kOverhang, kWidth, kHeight}, true};
    for (auto _ : state) {
        benchmark::DoNotOptimize(PictureScaler::Opaque(from));
        benchmark::DoNotOptimize(PictureScaler::Scale(from, to, static_cast<int>(state.range(0))));
        // Makes the compiler treat the pixels written to `out` as used, since nothing here reads
        // them.
        benchmark::ClobberMemory();
    }
}
// Argument: threads.
BENCHMARK(BM_PrescaleBackground)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Stretches all 962 rows, about 1.2 times the output of BM_PrescaleBackground, which matters when
// the two times are compared.
void BM_SdlStretchLinearBackground(benchmark::State& state) {
    std::vector<std::uint8_t> source = BackgroundPixels();
    // SDL does not copy these pixels: the surface points into `source`, which has to outlive it
    // and must not be resized meanwhile.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), kPictureW, kPictureH, 32,
                                                           kPictureW * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kCoverH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!from || !to) {
        state.SkipWithError("no surfaces");
        return;
    }
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_Rect all{0, 0, kPictureW, kPictureH}, whole{0, 0, kWidth, kCoverH};
        benchmark::DoNotOptimize(SDL_SoftStretchLinear(from, &all, to, &whole));
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
}
BENCHMARK(BM_SdlStretchLinearBackground)->Unit(benchmark::kMillisecond);

/// A new renderer's first frame: the covering background scaled ahead and the game-page-like frame.
void BM_FirstFrameWithBackground(benchmark::State& state) {
    // The benchmark function can be entered several times while the library settles the iteration
    // count; the static keeps that to one background texture.
    static Texture& background = []() -> Texture& {
        Texture& t = AssetStore::Create<Texture>(kPictureW, kPictureH);
        t.MutablePixels() = BackgroundPixels();
        return t;
    }();
    DrawList list = MakeFrame(Picture(), kTilesOnly);
    // Spans y from -81 to 881, so the overhang is split evenly above and below the 800 visible
    // rows. With the 501 commands of the tile frame behind it in the list, the frame has 502.
    DrawCommand cover = Quad(0, -static_cast<float>(kOverhang), kWidth, kCoverH, Color::White());
    cover.kind = DrawCommand::Kind::Textured;
    cover.texture = background;
    DrawList frame;
    frame.Add(cover);
    for (const DrawCommand& c : list.Commands()) frame.Add(c);
    for (auto _ : state) {
        // Built inside the loop on purpose: a renderer kept between rounds would no longer be
        // drawing its first frame. Its creation and destruction are therefore part of the measured
        // time.
        auto renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
        if (!renderer) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        renderer->Render(frame);
    }
}
BENCHMARK(BM_FirstFrameWithBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
