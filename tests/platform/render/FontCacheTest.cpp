#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/FontCache.h"

namespace ss {
namespace {

// One font object serves every size of its file: going back and forth between sizes gives the figures a
// font opened fresh at each size gives, and the text drawn at a size has that size's height.
TEST(FontCache, SizesOfOneFileMeasureAsFreshlyOpenedFonts) {
    const std::vector<int> sizes = {20, 36, 20, 64, 17, 36};
    std::vector<Vec2> fresh;
    std::vector<float> freshLines;
    for (int size : sizes) {
        FontCache::Clear();
        fresh.push_back(FontCache::Measure(FontCache::kDefaultFont, size, "She gets 5 more"));
        freshLines.push_back(FontCache::LineHeight(FontCache::kDefaultFont, size));
    }
    FontCache::Clear();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes[i]);
        EXPECT_EQ(FontCache::LineHeight(FontCache::kDefaultFont, sizes[i]), freshLines[i]);
        // A text not measured before at this size, so that it is measured with the font as it now stands.
        const Vec2 size =
            FontCache::Measure(FontCache::kDefaultFont, sizes[i], "She gets 5 more" + std::string(i, ' '));
        EXPECT_EQ(size.y, fresh[i].y);
        TTF_Font* font = FontCache::Get(FontCache::kDefaultFont, sizes[i]);
        ASSERT_NE(font, nullptr);
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, "She gets 5 more", &w, &h), 0);
        EXPECT_EQ(static_cast<float>(w), fresh[i].x);
        EXPECT_EQ(static_cast<float>(h), fresh[i].y);
    }
    EXPECT_GT(fresh[3].x, fresh[1].x) << "a larger size measures wider";
}

}  // namespace
}  // namespace ss
