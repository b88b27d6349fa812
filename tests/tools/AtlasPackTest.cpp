// The art pipeline end to end: SVGs rasterised by rsvg-convert, packed by atlas_pack, the meta read back
// by the game's parser, and the pixels at every rectangle checked in the atlas picture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/YAMLParser.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace ss {

namespace {

namespace fs = std::filesystem;

// The channels are ints, so a failure prints them as numbers; as unsigned char they would come out
// as characters.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Stands in the same namespace as Rgba, where GoogleTest finds it by argument-dependent lookup
// when it prints a mismatch.
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// A sprite whose top row, bottom row and body differ, so that a rectangle off by one row shows.
std::string BandedSvg(int width, int height, const char* body) {
    // SVG paints in document order, so the two one-pixel bands cover the body. With height 20, row
    // 0 is green, rows 1 to 18 have the body colour and row 19 is yellow.
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height << "'>"
        << "<rect width='" << width << "' height='" << height << "' fill='" << body << "'/>"
        << "<rect width='" << width << "' height='1' fill='#00ff00'/>"
        << "<rect y='" << height - 1 << "' width='" << width << "' height='1' fill='#ffff00'/></svg>";
    return svg.str();
}

class AtlasPack : public ::testing::Test {
  protected:
    // Each test gets a folder under its own name, emptied first, so that output from an earlier
    // run cannot pass for new output or break a check that a file is absent.
    void SetUp() override {
        dir = fs::path(STARSUMS_TEST_TMP) / "art" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    fs::path Rasterise(const std::string& name, const std::string& svgText) {
        fs::path svg = dir / (name + ".svg"), png = dir / (name + ".png");
        // The stream is a temporary that is closed at the end of this statement, so the text is on
        // disk before the converter starts.
        std::ofstream(svg) << svgText;
        Run(std::string(STARSUMS_RSVG_CONVERT) + " -o '" + png.string() + "' '" + svg.string() + "'");
        return png;
    }

    // Only zero or non-zero matters to callers: the value of std::system is not the plain exit
    // code on POSIX systems.
    static int Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

    fs::path dir;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(AtlasPack, MetaRectanglesCutTheRightPixelsCountingYFromTheBottom) {
    fs::path red = Rasterise("red", BandedSvg(30, 20, "#ff0000"));
    fs::path blue = Rasterise("blue", BandedSvg(16, 40, "#0000ff"));
    fs::path atlas = dir / "out" / "Test.png";
    // --compact cuts the height below a power of two, so counting y from the bottom is really exercised.
    ASSERT_EQ(Run(std::string(STARSUMS_ATLAS_PACK) + " --compact --out '" + atlas.string() + "' '" +
                  red.string() + "' '" + blue.string() + "'"),
              0);

    std::string meta = ReadAll(atlas.string() + ".meta");
    EXPECT_EQ(YAMLParser::ParseWrapMode(meta), TextureWrapMode::Clamp);
    EXPECT_EQ(YAMLParser::ParseSpriteSize(meta), 100.0f);
    auto sprites = YAMLParser::ParseSpritesRect(meta);
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 2u);

    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives four bytes per pixel whatever the file holds, which the index in
    // the lambda below relies on. Rows come top first.
    unsigned char* pixels = stbi_load(atlas.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    auto at = [&](int x, int y) {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    const Rgba top{0, 255, 0, 255}, bottom{255, 255, 0, 255};
    struct Expected {
        const char* name;
        int width, height;
        Rgba body;
    };
    // Blue is expected ahead of red, the reverse of their order on the command line.
    const Expected expected[] = {{"blue", 16, 40, {0, 0, 255, 255}}, {"red", 30, 20, {255, 0, 0, 255}}};
    for (size_t i = 0; i < 2; ++i) {
        const SpriteInfo& s = (*sprites)[i];
        SCOPED_TRACE(s.Name);
        EXPECT_EQ(s.Name, expected[i].name);
        EXPECT_EQ(s.Size, 100.0f);
        ASSERT_EQ(s.Rect.width, expected[i].width);
        ASSERT_EQ(s.Rect.height, expected[i].height);
        // The rectangle counts y from the bottom, the pixels from the top. In a picture 44 high, a
        // sprite of height 20 at y = 2 starts at row 44 - 2 - 20 = 22 and ends at row 41.
        int left = static_cast<int>(s.Rect.x), first = static_cast<int>(TopRowOf(s.Rect, float(height)));
        int last = first + expected[i].height - 1;
        // At least two pixels must stay free between the sprite and each edge of the atlas. In the
        // example above, 41 + 1 + 2 = 44 just fits.
        ASSERT_GE(left, 2);
        ASSERT_GE(first, 2);
        ASSERT_LE(left + expected[i].width + 2, width);
        ASSERT_LE(last + 1 + 2, height);
        for (int x = left; x < left + expected[i].width; ++x) {
            EXPECT_EQ(at(x, first), top) << x;
            EXPECT_EQ(at(x, last), bottom) << x;
            EXPECT_EQ(at(x, (first + last) / 2), expected[i].body) << x;
        }
    }
    stbi_image_free(pixels);
}

TEST_F(AtlasPack, UnreadableInputFailsAndWritesNoAtlas) {
    fs::path good = Rasterise("good", BandedSvg(8, 8, "#ffffff"));
    fs::path broken = dir / "broken.png";
    std::ofstream(broken) << "not a picture";
    fs::path atlas = dir / "out" / "Broken.png";
    // One bad input has to fail the whole run: the good picture alone must not produce an atlas or
    // a meta file.
    EXPECT_NE(Run(std::string(STARSUMS_ATLAS_PACK) + " --out '" + atlas.string() + "' '" + good.string() +
                  "' '" + broken.string() + "'"),
              0);
    EXPECT_FALSE(fs::exists(atlas));
    EXPECT_FALSE(fs::exists(atlas.string() + ".meta"));
}

}  // namespace ss
