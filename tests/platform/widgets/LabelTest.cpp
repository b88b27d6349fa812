/*
 * Checks how a label breaks text into lines and sizes itself under each overflow mode. Expected
 * sizes are computed with the same font measurements at run time, so no pixel widths are fixed
 * here. The fixture builds each label at font size 20.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/Label.h"

namespace ss {
namespace {

class Labels : public WidgetFixture {
  protected:
    Label& Make(const std::string& text, Label::Overflow overflow, Vec2 size = {100, 100}) {
        Label& l = root->CreateChild("label").AddComponent<Label>();
        l.SetOverflow(overflow);
        l.SetFontSize(20);
        l.SetSize(size);
        l.SetText(text);
        return l;
    }
    static float W(const std::string& s) { return FontCache::Measure(FontCache::kDefaultFont, 20, s).x; }
    static float LineH() { return FontCache::LineHeight(FontCache::kDefaultFont, 20); }
};

TEST_F(Labels, ResizeFreelyTakesTheTextSize) {
    Label& l = Make("Mia has 3 apples", Label::Overflow::ResizeFreely);
    ASSERT_EQ(l.Lines().size(), 1u);
    EXPECT_FLOAT_EQ(l.Width(), std::ceil(W("Mia has 3 apples")));
    l.SetText("one\ntwo");
    EXPECT_EQ(l.Lines(), (std::vector<std::string>{"one", "two"}));
    EXPECT_FLOAT_EQ(l.Height(), std::ceil(2 * LineH()));
}

TEST_F(Labels, WrapsAtWidthAndGrowsOrClampsOrShrinks) {
    const std::string text = "She gets five more apples";
    // One unit of slack lets "She gets five" fit, while adding " more" does not.
    const float width = W("She gets five") + 1;
    Label& grow = Make(text, Label::Overflow::ResizeHeight, {width, 10});
    EXPECT_EQ(grow.Lines(), (std::vector<std::string>{"She gets five", "more apples"}));
    EXPECT_FLOAT_EQ(grow.Height(), std::ceil(2 * LineH()));

    // One and a half lines of height hold one whole line, so the second is dropped.
    Label& clamp = Make(text, Label::Overflow::ClampContent, {width, LineH() * 1.5f});
    EXPECT_EQ(clamp.Lines(), (std::vector<std::string>{"She gets five"}));

    // Two lines at size 20 exceed this height, so the printed size must fall.
    Label& shrink = Make(text, Label::Overflow::ShrinkContent, {width, LineH()});
    EXPECT_LT(shrink.PrintedSize(), 20);
    EXPECT_LE(shrink.PrintedTextSize().y, LineH());
    EXPECT_LE(shrink.PrintedTextSize().x, width);

    // A word wider than the line stands on its own line.
    Label& longWord = Make("a Supercalifragilistic b", Label::Overflow::ResizeHeight, {W("a b") + 1, 10});
    EXPECT_EQ(longWord.Lines(), (std::vector<std::string>{"a", "Supercalifragilistic", "b"}));
}

}  // namespace
}  // namespace ss
