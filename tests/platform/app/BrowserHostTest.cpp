#include "platform/app/BrowserHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ss {
namespace {

// The canvas's drawing size: its size on the page times the pixel ratio, within the pixel budget with
// the page's proportions kept, and never empty or from a ratio the browser did not give.
TEST(BrowserHost, DrawingSizeFollowsThePageAndThePixelRatioWithinTheBudget) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double w, h, ratio;
        int wantW, wantH;
    } cases[] = {
        {1280, 800, 1, 1280, 800},  {1024, 768, 2, 1753, 1315}, {1280, 800, 1.5, 1920, 1200},
        {390, 844, 2, 780, 1688},   {390, 844, 3, 1032, 2233},  {1920, 1080, 2, 2024, 1138},
        {0, 0, 1, 1, 1},            {800, 600, 0, 800, 600},    {800, 600, nan, 800, 600},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        BrowserHost::DrawingSize(c.w, c.h, c.ratio, w, h);
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h << " at " << c.ratio;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h << " at " << c.ratio;
        EXPECT_LE(static_cast<double>(w) * h, BrowserHost::kMaxPixels + w + h);
    }
}

}  // namespace
}  // namespace ss
