#include <gtest/gtest.h>

#include "../../resources/TestFiles.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/SdlRenderer.h"

namespace ss {
namespace {

/// A w x h PNG whose every pixel differs from its neighbours, with a band of half-transparent pixels.
std::vector<std::uint8_t> PatternPng(int w, int h) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 9), p[1] = static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 5), p[3] = y < h / 4 ? 128 : 255;
        }
    std::vector<std::uint8_t> out;
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
        v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(sink, &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

DrawCommand Textured(Texture& t, Rect r, Rect uv = {0, 0, 1, 1}) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Textured;
    d.corners = {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
                 Vec2{r.x, r.y + r.height}};
    d.color = Color::White();
    d.texture = t;
    d.uv = uv;
    return d;
}

class ReleasedPixelsTest : public ::testing::Test {
  protected:
    ReleasedPixelsTest() : folder("released-pixels") {
        folder.Write("Atlases/P.png", PatternPng(96, 64));
        Resources::SetFolder(folder.Path());
    }
    ~ReleasedPixelsTest() override {
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        AssetStore::Clear();
    }
    /// The frame `list` gives, drawn by a renderer that keeps or releases the pictures' own pixels.
    static std::vector<std::uint8_t> Drawn(SdlRenderer& renderer, const DrawList& list) {
        renderer.Begin(list.clearColor);
        renderer.Draw(list);
        std::vector<std::uint8_t> pixels = renderer.ReadPixels();
        renderer.Present();
        return pixels;
    }
    Engine engine;
    testing::TempFolder folder;
};

// A picture loaded from a file gives its pixels back once and decodes them again, the same, on the next
// read; a picture made in memory has nowhere to read them from and keeps them.
TEST_F(ReleasedPixelsTest, ATextureFromAFileReadsTheSamePixelsAgainAfterReleasingThem) {
    Texture* texture = Resources::Load<Texture>("Atlases/P");
    ASSERT_NE(texture, nullptr);
    const std::vector<std::uint8_t> before = texture->Pixels();
    const std::uint64_t version = texture->Version();
    ASSERT_TRUE(texture->ReleasePixels());
    EXPECT_FALSE(texture->PixelsInMemory());
    EXPECT_EQ(texture->Width(), 96);
    EXPECT_EQ(texture->PixelAt(5, 40), (std::uint32_t{45} << 24) | (std::uint32_t{520 & 0xff} << 16) |
                                           (std::uint32_t{((5 ^ 40) * 5) & 0xff} << 8) | 255);
    EXPECT_TRUE(texture->PixelsInMemory());
    EXPECT_EQ(texture->Pixels(), before);
    EXPECT_EQ(texture->Version(), version);

    // Changed pixels are the texture's own: no file can give them again.
    texture->MutablePixels()[0] = 1;
    EXPECT_FALSE(texture->ReleasePixels());
    EXPECT_TRUE(texture->PixelsInMemory());
    Texture& made = AssetStore::Create<Texture>(4, 4);
    EXPECT_FALSE(made.ReleasePixels());
    EXPECT_EQ(made.Pixels().size(), 64u);
}

// A renderer that releases what it uploaded draws the same pixels as one that keeps them, frame after
// frame: a sprite of the picture, the picture stretched large (scaled ahead), then at a second size
// (scaled again from the file's pixels).
TEST_F(ReleasedPixelsTest, ARendererThatReleasesUploadedPixelsDrawsWhatOneThatKeepsThemDraws) {
    constexpr int w = 640, h = 400;
    Texture* texture = Resources::Load<Texture>("Atlases/P");
    ASSERT_NE(texture, nullptr);
    auto keeping = SdlRenderer::CreateOffscreen(w, h);
    auto releasing = SdlRenderer::CreateOffscreen(w, h);
    ASSERT_TRUE(keeping && releasing);
    releasing->SetReleaseUploadedPixels(true);
    LogCapture log;
    for (int frame = 0; frame < 40; ++frame) {
        DrawList list;
        list.clearColor = Color::Hex(0x336699);
        const float big = frame < 35 ? 600.0f : 500.0f;  // both scaled ahead
        list.Add(Textured(*texture, {5, 5, big, big * 0.6f}));
        list.Add(Textured(*texture, {200.5f, 120.25f, 24, 16}, {0.25f, 0.5f, 0.25f, 0.25f}));
        const std::vector<std::uint8_t> got = Drawn(*releasing, list);
        if (frame == 0 || frame == 35) {
            EXPECT_FALSE(texture->PixelsInMemory()) << "frame " << frame;
        }
        const std::vector<std::uint8_t> want = Drawn(*keeping, list);
        ASSERT_EQ(got.size(), want.size());
        int differing = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        ASSERT_EQ(differing, 0) << "frame " << frame;
    }
    EXPECT_TRUE(log.Entries().empty());
    // Nothing was uploaded more often for having been released.
    EXPECT_EQ(releasing->TextureUploads(), keeping->TextureUploads());
}

}  // namespace
}  // namespace ss
