/*
 * Checks picture scaling pixel by pixel: against a floating-point bilinear formula, against
 * integer nearest-pixel arithmetic, and against the scaler's own output for other parts, thread
 * counts and channel orders. A test fills a Picture from a fixed seed, describes the scaling with
 * Scaled, and in most cases runs it through the Scale helper, which returns a Result just large
 * enough for the requested part. Areas that must be refused go to PictureScaler::Scale directly,
 * because the helper expects success. The opacity query is tested on the same kind of source
 * descriptions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/PictureScaler.h"

namespace ss {
namespace {

using Area = PictureScaler::Area;

/// A picture of random pixels: any sampling error (a shifted pixel centre, a wrong weight) shows as a
/// large difference somewhere.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    Picture(int w, int h, unsigned seed, bool opaque = true)
        : width(w), height(h), pixels(std::size_t(w) * h * 4) {
        // mt19937 gives the same sequence for the same seed on every platform, so a failing pixel
        // can be reproduced.
        std::mt19937 random(seed);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (opaque && i % 4 == 3) ? 255 : static_cast<std::uint8_t>(random() & 0xff);
    }
    // The description points into this picture's pixels, so the picture must outlive its use. The
    // area is in source pixels, while toW and toH are the size of the whole scaled result, even
    // when only a part of it is written.
    PictureScaler::Source Scaled(Area from, int toW, int toH, bool smooth = true) const {
        return {pixels.data(), width, height, width * 4, from, toW, toH, smooth};
    }
};

struct Result {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    // Coordinates count from the part's own corner, not from that of the whole scaled picture.
    const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }
};

// The buffer holds the part alone, with rows of part.w * 4 bytes, so output pixel (part.x, part.y)
// lands at its start. A refused scaling fails the test but still returns the zeroed pixels.
Result Scale(const PictureScaler::Source& source, Area part, int threads, bool swap = false) {
    Result r{part.w, part.h, std::vector<std::uint8_t>(std::size_t(part.w) * part.h * 4, 0)};
    const PictureScaler::Target target{r.pixels.data(), part.w * 4, part, swap};
    EXPECT_TRUE(PictureScaler::Scale(source, target, threads));
    return r;
}

/// Bilinear at pixel centres in floating point, clamped at the edges: what the scaler approximates.
double Reference(const Picture& p, Area from, int toW, int toH, int x, int y, int channel) {
    auto position = [](int i, int fromCount, int toCount) {
        // Going from 37 pixels to 80, output 0 maps to 0.5 * 37 / 80 - 0.5 = -0.27 and is clamped
        // to 0, while output 79 maps to 36.27 and is clamped to 36, the last source pixel.
        const double s = (i + 0.5) * fromCount / toCount - 0.5;
        return std::clamp(s, 0.0, static_cast<double>(fromCount - 1));
    };
    const double sx = position(x, from.w, toW), sy = position(y, from.h, toH);
    const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
    // Neighbours stop at the edge of the area, not of the picture, so pixels just outside a
    // cut-out must not bleed into the result.
    const int x1 = std::min(x0 + 1, from.w - 1), y1 = std::min(y0 + 1, from.h - 1);
    const double fx = sx - x0, fy = sy - y0;
    auto v = [&](int px, int py) {
        return static_cast<double>(
            p.pixels[(std::size_t(from.y + py) * p.width + from.x + px) * 4 + channel]);
    };
    return (v(x0, y0) * (1 - fx) + v(x1, y0) * fx) * (1 - fy) + (v(x0, y1) * (1 - fx) + v(x1, y1) * fx) * fy;
}

TEST(PictureScaler, SmoothScalingIsBilinearAtPixelCentres) {
    const Picture picture(37, 23, 7);
    struct Case {
        Area from;
        int toW, toH;
    };
    // In turn: the whole picture enlarged, a cut-out enlarged, the picture shrunk to about half,
    // and a cut-out that keeps its width of 33 and grows only in height.
    for (const Case& c : {Case{{0, 0, 37, 23}, 80, 51}, Case{{5, 3, 20, 15}, 64, 40},
                          Case{{0, 0, 37, 23}, 19, 12}, Case{{2, 1, 33, 21}, 33, 50}}) {
        const Result r = Scale(picture.Scaled(c.from, c.toW, c.toH), {0, 0, c.toW, c.toH}, 1);
        int worst = 0;
        for (int y = 0; y < c.toH; ++y)
            for (int x = 0; x < c.toW; ++x)
                for (int ch = 0; ch < 4; ++ch) {
                    const double want = Reference(picture, c.from, c.toW, c.toH, x, y, ch);
                    worst = std::max(worst, static_cast<int>(std::lround(std::fabs(r.At(x, y)[ch] - want))));
                }
        // Two rounding steps (across, then down) and 8-bit weights: within a level or two, never a shift.
        EXPECT_LE(worst, 2) << "scaled to " << c.toW << "x" << c.toH;
    }
}

TEST(PictureScaler, NearestScalingTakesTheSourcePixelUnderEachCentre) {
    const Picture picture(10, 6, 3);
    const Area from{2, 1, 5, 4};
    const Result r = Scale(picture.Scaled(from, 13, 9, false), {0, 0, 13, 9}, 1);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) {
            // Whole-number form of floor((x + 0.5) * 5 / 13), free of floating-point rounding.
            // With from.x = 2, x = 0 gives 2 + 5 / 26 = 2, x = 6 gives 2 + 65 / 26 = 4, and x = 12
            // gives 2 + 125 / 26 = 6, the last column of the area.
            const int sx = from.x + (2 * x + 1) * from.w / (2 * 13),
                      sy = from.y + (2 * y + 1) * from.h / (2 * 9);
            const std::uint8_t* want = &picture.pixels[(std::size_t(sy) * picture.width + sx) * 4];
            EXPECT_TRUE(std::equal(want, want + 4, r.At(x, y))) << x << "," << y;
        }
}

// The whole point of one formula per output pixel: any part, on any number of threads, holds exactly the
// pixels the whole result holds there.
TEST(PictureScaler, APartOnAnyThreadsEqualsTheSameRectangleOfTheWhole) {
    const Picture picture(300, 200, 11, false);
    for (bool smooth : {true, false}) {
        const auto source = picture.Scaled({10, 5, 280, 190}, 700, 480, smooth);
        const Result whole = Scale(source, {0, 0, 700, 480}, 1);
        // The whole, a part cut only at the top, one at odd offsets on every side, and the last
        // pixel alone, where there are fewer rows than threads.
        for (const Area part :
             {Area{0, 0, 700, 480}, Area{0, 80, 700, 400}, Area{133, 7, 401, 299}, Area{699, 479, 1, 1}})
            for (int threads : {1, 3, 8}) {
                const Result r = Scale(source, part, threads);
                int differing = 0;
                for (int y = 0; y < part.h; ++y)
                    for (int x = 0; x < part.w; ++x)
                        differing +=
                            !std::equal(r.At(x, y), r.At(x, y) + 4, whole.At(part.x + x, part.y + y));
                EXPECT_EQ(differing, 0) << (smooth ? "smooth" : "nearest") << " part at " << part.x << ","
                                        << part.y << " on " << threads << " threads";
            }
    }
}

TEST(PictureScaler, SwappedOrderWritesBlueGreenRedAlpha) {
    // Random alpha makes a misplaced alpha byte show, which a constant 255 could hide.
    const Picture picture(9, 7, 5, false);
    const auto source = picture.Scaled({0, 0, 9, 7}, 20, 15);
    const Result plain = Scale(source, {0, 0, 20, 15}, 1);
    const Result swapped = Scale(source, {0, 0, 20, 15}, 2, true);
    for (std::size_t i = 0; i < plain.pixels.size(); i += 4) {
        EXPECT_EQ(swapped.pixels[i], plain.pixels[i + 2]);
        EXPECT_EQ(swapped.pixels[i + 1], plain.pixels[i + 1]);
        EXPECT_EQ(swapped.pixels[i + 2], plain.pixels[i]);
        EXPECT_EQ(swapped.pixels[i + 3], plain.pixels[i + 3]);
    }
}

TEST(PictureScaler, OpaqueLooksOnlyAtThePartScaled) {
    Picture picture(16, 16, 1);
    EXPECT_TRUE(PictureScaler::Opaque(picture.Scaled({0, 0, 16, 16}, 40, 40)));
    picture.pixels[(std::size_t(2) * 16 + 3) * 4 + 3] = 254;  // pixel 3, 2 not quite opaque
    EXPECT_FALSE(PictureScaler::Opaque(picture.Scaled({0, 0, 16, 16}, 40, 40)));
    EXPECT_FALSE(PictureScaler::Opaque(picture.Scaled({3, 2, 1, 1}, 40, 40)));
    // This area begins one column right of the changed pixel and the next one begins one row below
    // it, so reading a single column or row too far would turn the answer false.
    EXPECT_TRUE(PictureScaler::Opaque(picture.Scaled({4, 0, 12, 16}, 40, 40)));
    EXPECT_TRUE(PictureScaler::Opaque(picture.Scaled({0, 3, 16, 13}, 40, 40)));
}

TEST(PictureScaler, AreasThatDoNotFitWriteNothing) {
    const Picture picture(16, 16, 2);
    struct Case {
        Area from;
        int toW, toH;
        Area part;
    };
    // In turn: a source area too wide, one starting at -1, an empty one, an output of no width, a
    // part ending at 25 + 8 = 33 of 32 columns, a part starting above the output, and an empty
    // part.
    for (const Case& c :
         {Case{{0, 0, 17, 16}, 32, 32, {0, 0, 8, 8}}, Case{{-1, 0, 8, 8}, 32, 32, {0, 0, 8, 8}},
          Case{{0, 0, 0, 16}, 32, 32, {0, 0, 8, 8}}, Case{{0, 0, 16, 16}, 0, 32, {0, 0, 8, 8}},
          Case{{0, 0, 16, 16}, 32, 32, {25, 0, 8, 8}}, Case{{0, 0, 16, 16}, 32, 32, {0, -1, 8, 8}},
          Case{{0, 0, 16, 16}, 32, 32, {0, 0, 0, 8}}}) {
        // The buffer has room for the full 8x8 part and starts filled with 7, so even a partial
        // write before the refusal would show.
        std::vector<std::uint8_t> out(8 * 8 * 4, 7);
        const PictureScaler::Target target{out.data(), 8 * 4, c.part, false};
        EXPECT_FALSE(PictureScaler::Scale(picture.Scaled(c.from, c.toW, c.toH), target, 2));
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 7; }));
    }
    // 8 + 9 = 17 exceeds the 16 columns, so the answer is false although every pixel of the
    // picture is opaque.
    EXPECT_FALSE(PictureScaler::Opaque(picture.Scaled({8, 8, 9, 8}, 32, 32)));
}

}  // namespace
}  // namespace ss
