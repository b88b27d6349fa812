#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/render/FontCache.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/PngEncoder.h"
#include "platform/render/SdlRenderer.h"

namespace ss {
namespace {

constexpr int kW = 200, kH = 120;

DrawCommand Quad(Rect r, Color c) {
    DrawCommand d;
    d.corners = {Vec2{r.x, r.y}, Vec2{r.XMax(), r.y}, Vec2{r.XMax(), r.YMax()}, Vec2{r.x, r.YMax()}};
    d.color = c;
    return d;
}

DrawCommand Textured(Rect r, Texture& picture, Color c = Color::White()) {
    DrawCommand d = Quad(r, c);
    d.kind = DrawCommand::Kind::Textured;
    d.texture = picture;
    return d;
}

DrawCommand Text(Vec2 at, std::string text, Color c = Color::Black()) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.font = std::string(FontCache::kDefaultFont);
    d.fontSize = 32;
    d.text = std::move(text);
    d.corners = {at, at, at, at};  // natural size
    d.color = c;
    return d;
}

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = SdlRenderer::CreateOffscreen(kW, kH);
        ASSERT_NE(renderer, nullptr);
        list.clearColor = Color::Hex(0x102030);
    }
    void Render() {
        renderer->Begin(list.clearColor);
        renderer->Draw(list);
        pixels = renderer->ReadPixels();
        renderer->Present();
    }
    Rgba At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    int CountNot(Rect area, Rgba colour) const {
        int n = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x)
                n += At(x, y) != colour;
        return n;
    }
    static constexpr Rgba kClear{0x10, 0x20, 0x30, 255};
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
    std::vector<std::uint8_t> pixels;
};

TEST(NullRenderer, CountsFramesAndCommands) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    NullRenderer r;
    DrawList list;
    list.Add(Quad({0, 0, 1, 1}, Color::White()));
    list.Add(Quad({0, 0, 1, 1}, Color::White()));
    r.Render(list);
    list.Clear();
    list.clearColor = Color::Black();
    list.Add(Quad({0, 0, 1, 1}, Color::White()));
    r.Render(list);
    EXPECT_EQ(r.Frames(), 2);
    EXPECT_EQ(r.Commands(), 3);
    EXPECT_EQ(r.CommandsThisFrame(), 1);
    EXPECT_EQ(r.LastClearColor(), Color::Black());
    EXPECT_FALSE(r.SaveScreenshot("/tmp/never.png"));
    EXPECT_EQ(loggedErrors.Count(LogLevelKind::Error, "NullRenderer: no pixels to save in /tmp/never.png"),
              1);
}

TEST_F(SdlRendererTest, SolidQuadAndTextLineTouchOnlyTheirRectangles) {
    list.Add(Quad({10, 10, 40, 30}, Color(1, 0, 0)));
    const Vec2 textAt{60, 50};
    list.Add(Text(textAt, "3 + 5"));
    Render();
    EXPECT_EQ(At(10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(49, 39), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(50, 40), kClear);

    const Vec2 size = FontCache::Measure(FontCache::kDefaultFont, 32, "3 + 5");
    ASSERT_GT(size.x, 10);
    const Rect textRect{textAt.x, textAt.y, size.x, size.y};
    EXPECT_GT(CountNot(textRect, kClear), 20);
    // Everything outside both rectangles keeps the clear colour.
    int outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            const bool inQuad = x >= 10 && x < 50 && y >= 10 && y < 40;
            const bool inText = p.x >= textRect.x - 1 && p.x <= textRect.XMax() + 1 &&
                                p.y >= textRect.y - 1 && p.y <= textRect.YMax() + 1;
            if (!inQuad && !inText) outside += At(x, y) != kClear;
        }
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlRendererTest, AlphaBlendsOverWhatIsBelow) {
    list.clearColor = Color::Black();
    list.Add(Quad({0, 0, 20, 20}, Color(1, 1, 1, 0.5f)));
    Render();
    const Rgba p = At(5, 5);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.r, p.g);
}

TEST_F(SdlRendererTest, ClipRectangleCutsQuadsAndText) {
    DrawCommand wide = Quad({0, 0, kW, kH}, Color(0, 1, 0));
    wide.clipped = true;
    wide.clip = {20, 20, 30, 30};
    list.Add(wide);
    DrawCommand text = Text({100, 20}, "clipped");
    text.clipped = true;
    text.clip = {100, 20, 0.5f, 0.5f};  // rounds out to one pixel at most
    list.Add(text);
    Render();
    EXPECT_EQ(At(20, 20), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(49, 49), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(19, 20), kClear);
    EXPECT_EQ(At(50, 49), kClear);
    EXPECT_EQ(CountNot({101, 21, 90, 40}, kClear), 0);
}

TEST_F(SdlRendererTest, RotatedAndTexturedQuads) {
    Texture& tex = AssetStore::Create<Texture>(2, 2);
    auto& px = tex.MutablePixels();
    for (std::size_t i = 0; i < px.size(); i += 4) px[i] = 255, px[i + 3] = 255;  // red
    tex.SetFilter(FilterMode::Point);
    list.Add(Textured({0, 0, 40, 40}, tex));
    // A diamond around (120, 60): its centre is covered, the square's corners are not.
    DrawCommand diamond = Quad({}, Color(0, 0, 1));
    diamond.corners = {Vec2{120, 30}, Vec2{150, 60}, Vec2{120, 90}, Vec2{90, 60}};
    list.Add(diamond);
    Render();
    EXPECT_EQ(At(20, 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(120, 60), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(92, 32), kClear);
    Render();
    EXPECT_EQ(renderer->TextureUploads(), 1);  // uploaded once per version
    tex.MutablePixels();
    Render();
    EXPECT_EQ(renderer->TextureUploads(), 2);
    AssetStore::Destroy(tex);
}

TEST_F(SdlRendererTest, TextLinesComeFromTheCacheAndTheOldestAreEvicted) {
    renderer->SetTextCacheCapacity(2);
    list.Add(Text({0, 0}, "one"));
    list.Add(Text({0, 40}, "two"));
    Render();
    Render();
    EXPECT_EQ(renderer->TextRenders(), 2);
    list.Add(Text({0, 80}, "two", Color(1, 0, 0)));  // another colour is another entry
    Render();
    EXPECT_EQ(renderer->TextRenders(), 3);
    EXPECT_EQ(renderer->TextCacheSize(), 2u);
}

// A line fading through colours leaves one texture per colour: beyond the budget the oldest go, while
// every line of the frame being drawn stays however many there are.
TEST_F(SdlRendererTest, TextCacheKeepsWithinItsBudgetButNeverDropsWhatTheFrameDraws) {
    list.Add(Text({0, 0}, "one"));
    list.Add(Text({0, 40}, "two"));
    Render();
    const std::size_t two = renderer->TextCacheBytes();
    ASSERT_GT(two, 0u);
    renderer->SetTextCacheBudget(two);
    for (int step = 1; step <= 30; ++step) {
        list.Clear();
        list.Add(Text({0, 0}, "one"));
        list.Add(Text({0, 40}, "two", Color(step / 30.0f, 0, 0)));
        Render();
        EXPECT_LE(renderer->TextCacheBytes(), two + two / 2) << step;
    }
    EXPECT_EQ(renderer->TextRenders(), 32);
    EXPECT_EQ(renderer->TextCacheSize(), 2u);  // "one" and the last colour of "two"

    renderer->SetTextCacheBudget(1);  // less than any line: the frame's lines are drawn and kept all the same
    list.Add(Text({0, 80}, "three"));
    Render();
    EXPECT_EQ(renderer->TextCacheSize(), 3u);
    Render();
    EXPECT_EQ(renderer->TextRenders(), 33);
}

TEST_F(SdlRendererTest, ScreenshotIsAReadablePng) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    list.Add(Quad({0, 0, 10, 10}, Color(1, 0, 0)));
    const std::filesystem::path file = std::filesystem::path(STARSUMS_TEST_TMP) / "render" / "shot.png";
    std::filesystem::create_directories(file.parent_path());
    renderer->Begin(list.clearColor);
    renderer->Draw(list);
    ASSERT_TRUE(renderer->SaveScreenshot(file.string()));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::string reason;
    const std::optional<DecodedImage> png = ImageDecoder::Decode(bytes, ImageFormat::Png, reason);
    ASSERT_TRUE(png.has_value()) << reason;
    EXPECT_EQ(png->width, kW);
    EXPECT_EQ(png->height, kH);
    const std::uint8_t* p = png->rgba.data();
    EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), (Rgba{255, 0, 0, 255}));
    const std::uint8_t* last = p + ((kH - 1) * kW + (kW - 1)) * 4;
    EXPECT_EQ((Rgba{last[0], last[1], last[2], last[3]}), kClear);
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/x.png"));
    EXPECT_EQ(
        loggedErrors.Count(
            LogLevelKind::Error,
            "SdlRenderer: cannot save the screenshot /nonexistent-folder/x.png: No such file or directory"),
        1);
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

// Pieces of a sliced sprite meet at fractional screen positions; no background may show between them.
TEST(SdlRendererSeams, QuadsSharingAFractionalEdgeLeaveNoGap) {
    auto renderer = SdlRenderer::CreateOffscreen(200, 40);
    ASSERT_NE(renderer, nullptr);
    DrawList list;
    list.clearColor = Color::Black();
    for (float edge : {100.3f, 100.5f, 100.7f}) {
        list.Clear();
        DrawCommand left, right;
        left.corners = {Vec2{10.4f, 5.2f}, Vec2{edge, 5.2f}, Vec2{edge, 30.6f}, Vec2{10.4f, 30.6f}};
        right.corners = {Vec2{edge, 5.2f}, Vec2{180.2f, 5.2f}, Vec2{180.2f, 30.6f}, Vec2{edge, 30.6f}};
        left.color = right.color = Color::White();
        list.Add(left);
        list.Add(right);
        renderer->Begin(list.clearColor);
        renderer->Draw(list);
        const auto pixels = renderer->ReadPixels();
        for (int x = 95; x < 106; ++x) {
            const std::size_t i = (static_cast<std::size_t>(15) * 200 + static_cast<std::size_t>(x)) * 4;
            EXPECT_EQ(pixels[i], 255) << "gap at x " << x << " for an edge at " << edge;
        }
    }
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

// A frame redrawn only where it changed shows the same pixels as the same frame drawn whole: the big
// scaled picture (scaled once and copied), sprites, a clipped quad and text around a caret that shows,
// moves and hides, and a sprite whose picture changes.
TEST(SdlRendererPartialRedraw, ShowsWhatAWholeRedrawShows) {
    constexpr int w = 400, h = 240;
    Texture& picture = AssetStore::Create<Texture>(64, 40);
    {
        auto& px = picture.MutablePixels();
        for (std::size_t i = 0; i < px.size(); i += 4) {
            const std::size_t p = i / 4;
            px[i] = static_cast<std::uint8_t>(p * 7), px[i + 1] = static_cast<std::uint8_t>(p / 64 * 5);
            px[i + 2] = 200, px[i + 3] = 255;
        }
    }
    Texture& sprite = AssetStore::Create<Texture>(8, 8);
    for (std::size_t i = 0; i < sprite.MutablePixels().size(); i += 4)
        sprite.MutablePixels()[i] = 250, sprite.MutablePixels()[i + 3] = static_cast<std::uint8_t>(i * 3);
    auto frame = [&](int step) {
        DrawList list;
        list.clearColor = Color::Hex(0x9fd8f5);
        list.Add(Textured({0, 0, w, h}, picture));              // stretched over the whole frame
        list.Add(Textured({190.5f, 110.25f, 40, 40}, sprite));  // under the caret, stretched
        DrawCommand clipped = Quad({100, 20, 80, 80}, Color(0, 0.6f, 0, 0.7f));
        clipped.clipped = true;
        clipped.clip = {110, 30, 50, 30};
        list.Add(clipped);
        list.Add(Text({60, 120}, "3 + 4 = ?", Color::Black()));
        if (step == 1) list.Add(Quad({200, 120, 3, 30}, Color::Black()));  // caret
        if (step == 2) list.Add(Quad({205.5f, 121, 3, 30}, Color::Black()));
        if (step == 3) list.Add(Textured({260, 140, 24, 24}, sprite));
        return list;
    };
    auto partial = SdlRenderer::CreateOffscreen(w, h);
    ASSERT_NE(partial, nullptr);
    partial->SetPartialRedraw(true);
    for (int step = 0; step < 5; ++step) {
        if (step == 4) sprite.MutablePixels()[3] = 255;  // the sprite's picture changes
        const DrawList list = frame(step == 4 ? 3 : step);
        partial->Begin(list.clearColor);
        partial->Draw(list);
        const auto got = partial->ReadPixels();
        partial->Present();
        auto whole = SdlRenderer::CreateOffscreen(w, h);
        whole->Begin(list.clearColor);
        whole->Draw(list);
        const auto want = whole->ReadPixels();
        ASSERT_EQ(got.size(), want.size());
        int differing = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0) << "step " << step;
        if (step > 0) {
            const auto area = partial->LastDamage();
            EXPECT_LT(area.w * area.h, w * h / 2) << "step " << step << " redrew too much";
        }
        if (step == 1) {
            // Only the caret and the pixel around it: the sprite stretched under it is scaled once ahead
            // and blended unscaled, so a cut of it shows what all of it shows there.
            const auto area = partial->LastDamage();
            EXPECT_LE(area.w, 5);
            EXPECT_LE(area.h, 32);
        }
    }
    AssetStore::Destroy(picture);
    AssetStore::Destroy(sprite);
}

}  // namespace
}  // namespace ss

namespace ss {
namespace {

// A sprite growing frame by frame keeps only the sizes of this frame and the last, and shows what a fresh
// renderer shows at each; many different sprites keep within the budget of sprites scaled ahead.
TEST(SdlRendererScaledSprites, GrowingOrManySpritesKeepWithinBounds) {
    constexpr int w = 480, h = 320;
    Texture& atlas = AssetStore::Create<Texture>(64, 64);
    {
        auto& px = atlas.MutablePixels();
        for (std::size_t i = 0; i < px.size(); i += 4)
            px[i] = static_cast<std::uint8_t>(i * 5), px[i + 1] = 90,
            px[i + 3] = static_cast<std::uint8_t>(i);
    }
    auto renderer = SdlRenderer::CreateOffscreen(w, h);
    ASSERT_NE(renderer, nullptr);
    auto draw = [&](Rect at, Rect uv) {
        DrawList list;
        list.clearColor = Color::Hex(0x9fd8f5);
        DrawCommand d = Textured(at, atlas);
        d.uv = uv;
        list.Add(d);
        renderer->Begin(list.clearColor);
        renderer->Draw(list);
        return list;
    };
    for (int size = 20; size < 255; ++size) {
        const DrawList list = draw({4, 4, static_cast<float>(size), static_cast<float>(size)}, {0, 0, 1, 1});
        EXPECT_LE(renderer->ScaledPictureCount(), 2u) << "size " << size;
        if (size % 47 == 0) {
            const auto got = renderer->ReadPixels();
            auto fresh = SdlRenderer::CreateOffscreen(w, h);
            fresh->Begin(list.clearColor);
            fresh->Draw(list);
            EXPECT_EQ(got, fresh->ReadPixels()) << "size " << size;
        }
    }
    std::size_t most = 0;
    for (int i = 0; i < 400; ++i) {  // 400 parts of the atlas at 120x120: 23 MB if all were kept
        const float u = static_cast<float>(i % 56) / 64, v = static_cast<float>(i / 56) / 64;
        draw({4, 4, 120, 120}, {u, v, 8.0f / 64, 8.0f / 64});
        most = std::max(most, renderer->ScaledSpriteBytes());
    }
    EXPECT_GT(most, SdlRenderer::ScaledSpriteBudget() / 2);  // the parts did add up
    EXPECT_LE(most, SdlRenderer::ScaledSpriteBudget());
    AssetStore::Destroy(atlas);
}

// A large picture whose size animates (a page zooming in) keeps no picture per step, and its pixels stay
// in memory while the size changes instead of being decoded again from the file at every step; once the
// size holds they are given back.
TEST(SdlRendererScaledPictures, AResizedPictureKeepsTwoSizesAndDecodesOnce) {
    const std::filesystem::path file = std::filesystem::path(STARSUMS_TEST_TMP) / "render" / "large.png";
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> rgba(300 * 300 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = static_cast<std::uint8_t>(i / 7), rgba[i + 1] = 200, rgba[i + 3] = 255;
    std::string error;
    const auto png = PngEncoder::Encode(rgba, 300, 300, 300 * 4, error);
    ASSERT_TRUE(png) << error;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    Texture& picture = AssetStore::Create<Texture>();
    ASSERT_TRUE(picture.LoadImage(*png, "large.png"));
    picture.SetSourceFile(file);

    auto renderer = SdlRenderer::CreateOffscreen(640, 480);
    ASSERT_NE(renderer, nullptr);
    renderer->SetReleaseUploadedPixels(true);
    auto draw = [&](int size) {
        DrawList list;
        list.Add(Textured({0, 0, static_cast<float>(size), static_cast<float>(size)}, picture));
        renderer->Begin(list.clearColor);
        renderer->Draw(list);
    };
    draw(400);
    EXPECT_FALSE(picture.PixelsInMemory());  // scaled once, the picture's pixels go
    for (int size = 401; size <= 440; ++size) {
        draw(size);
        EXPECT_LE(renderer->ScaledPictureCount(), 2u) << "size " << size;
        EXPECT_TRUE(picture.PixelsInMemory()) << "size " << size;
    }
    draw(440);
    EXPECT_FALSE(picture.PixelsInMemory());
    AssetStore::Destroy(picture);
}

// A picture stretched past the target's edges (a background covering the screen) is scaled only where it
// can be seen; what shows is what the same picture shows on a target large enough for all of it, wherever
// it is moved, and the clear colour shows where it does not cover or lets it through. Opaque pictures and
// pictures with translucent pixels take different ways to the target.
class SdlRendererPrescaled : public ::testing::TestWithParam<bool> {};

TEST_P(SdlRendererPrescaled, AnOverhangingPictureShowsWhatALargerTargetShows) {
    const bool opaque = GetParam();
    constexpr int bigW = 320, bigH = 210, w = 200, h = 120;  // big enough to be scaled ahead
    Texture& picture = AssetStore::Create<Texture>(64, 40);
    {
        auto& px = picture.MutablePixels();
        for (std::size_t i = 0; i < px.size(); i += 4) {
            const std::size_t p = i / 4;
            px[i] = static_cast<std::uint8_t>(p * 37),
            px[i + 1] = static_cast<std::uint8_t>(p * 11 + p / 64 * 5);
            px[i + 2] = static_cast<std::uint8_t>(p / 64 * 9);
            px[i + 3] = opaque || p % 7 != 0 ? 255 : static_cast<std::uint8_t>(p % 200);
        }
    }
    auto list = [&](Rect at, float alpha) {
        DrawList l;
        l.clearColor = Color::Hex(0x204060);
        l.Add(Textured(at, picture, Color(1, 1, 1, alpha)));
        return l;
    };
    auto big = SdlRenderer::CreateOffscreen(bigW, bigH);
    auto small = SdlRenderer::CreateOffscreen(w, h);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    big->Render(list({0, 0, bigW, bigH}, 1));
    const auto whole = big->ReadPixels();
    const std::uint8_t clear[4] = {0x20, 0x40, 0x60, 255};
    struct Step {
        int x, y;
        float alpha;
    };
    for (const Step s : {Step{-50, -34, 1}, Step{-20, -60, 1}, Step{-100, -70, 1}, Step{-50, -34, 1},
                         Step{120, 50, 1}, Step{-50, -34, opaque ? 0.5f : 1}}) {
        small->Render(list({static_cast<float>(s.x), static_cast<float>(s.y), bigW, bigH}, s.alpha));
        const auto got = small->ReadPixels();
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* px = &got[(std::size_t(y) * w + x) * 4];
                const bool inside = x >= s.x && y >= s.y;
                const std::uint8_t* picturePx =
                    inside ? &whole[(std::size_t(y - s.y) * bigW + (x - s.x)) * 4] : clear;
                for (int c = 0; c < 3; ++c) {
                    const int want =
                        inside
                            ? static_cast<int>(std::lround(picturePx[c] * s.alpha + clear[c] * (1 - s.alpha)))
                            : clear[c];
                    wrong += std::abs(px[c] - want) > (s.alpha < 1 ? 2 : 0);
                }
            }
        EXPECT_EQ(wrong, 0) << "picture at " << s.x << "," << s.y << " alpha " << s.alpha;
    }
    AssetStore::Destroy(picture);
}

INSTANTIATE_TEST_SUITE_P(OpaqueOrNot, SdlRendererPrescaled, ::testing::Bool());

}  // namespace
}  // namespace ss
