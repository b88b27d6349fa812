/*
 * Follows a progress bar from drawing to filling. DrawProgressItems builds a row of stars with a
 * segment between each pair, and FillProgress then marks the stars reached and resizes the
 * segments over the next frames. The tests read the result back through Star, Segment and Row. A
 * fill has an effect only on a bar that is drawn and active, and an animated one must be given
 * frames to end before its stars are judged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/FontCache.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetRoot.h"
#include "resources/SpriteMetaReader.h"
#include "ui/ProgressBar.h"
#include "ui/ProgressSegment.h"
#include "ui/ProgressStar.h"
#include "ui/ProgressTemplates.h"

namespace ss {
namespace {

// A bar of five steps drawn from the real templates under a pixel-true root on a 1000-pixel-high screen.
class ProgressBarTest : public ::testing::Test {
  protected:
    // Member initialisers run before this body, so the bar component already exists when the root
    // receives its WidgetRoot and the bar its templates. Nothing is drawn until a test calls
    // DrawProgressItems.
    ProgressBarTest() {
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
        SpriteMetaReader::Install();
        Screen::SetSize(800, 1000);
        Audio::Open(false);
        root.AddComponent<WidgetRoot>().scaling = WidgetRoot::Scaling::PixelPerfect;
        bar.ProgressItemTemplate = &ProgressTemplates::Star();
        bar.ProgressSegmentTemplate = &ProgressTemplates::Segment();
        bar.ItemsCount = 5;
    }
    // Audio, the asset and font stores, the resource folder and the screen size are shared by the
    // whole process, so they are put back for the next test. The engine and its nodes are members
    // and still exist while this runs.
    ~ProgressBarTest() override {
        Audio::Close();
        AssetStore::Clear();
        FontCache::Clear();
        Resources::Reset();
        Screen::Reset();
        Application::Reset();
    }
    void Frames(int n) { engine.StepFrames(n, 1.0f / 60); }
    // A wrong index throws from at(), and an item of another type throws from the cast, so a bad
    // row ends the test at once.
    ProgressStar& Star(std::size_t i) { return dynamic_cast<ProgressStar&>(*bar.ProgressItems.at(i)); }
    ProgressSegment& Segment(std::size_t i) {
        return dynamic_cast<ProgressSegment&>(*bar.ProgressSegments.at(i));
    }
    // Both sprites must agree: a star showing its two sprites together, or neither, counts as
    // empty.
    bool Filled(std::size_t i) { return Star(i).Foreground->Enabled() && !Star(i).Background->Enabled(); }
    /// Which stars show filled, as "x" (filled) and "." (empty), left to right.
    std::string Row() {
        std::string row;
        for (std::size_t i = 0; i < bar.ProgressItems.size(); ++i) row += Filled(i) ? 'x' : '.';
        return row;
    }

    Engine engine;
    Node& root = engine.CreateNode("UI Root");
    Node& node = root.CreateChild("Bar");
    ProgressBar& bar = node.AddComponent<ProgressBar>();
};

TEST_F(ProgressBarTest, DrawingMakesOneStarMoreThanSegmentsWithOnlyTheFirstFilled) {
    bar.DrawProgressItems();
    Frames(1);
    // Five steps have six ends, so ItemsCount is the number of segments and the stars are one
    // more.
    ASSERT_EQ(bar.ProgressItems.size(), 6u);
    ASSERT_EQ(bar.ProgressSegments.size(), 5u);
    EXPECT_EQ(Row(), "x.....");
    EXPECT_EQ(Star(1).Background->SpriteName(), "unmarkedStar");
    // The last star has an empty sprite of its own, unlike the stars before it.
    EXPECT_EQ(Star(5).Background->SpriteName(), "unmarkedStar_last");
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Segment(i).CountMarketStarsBefore, static_cast<float>(i));
    // Depths from ItemDepth 36: segments 34 and 35, stars 36 and 39.
    EXPECT_EQ(Segment(0).Unmarked->Depth(), 34);
    EXPECT_EQ(Segment(0).Marked->Depth(), 35);
    EXPECT_EQ(Star(0).Background->Depth(), 36);
    EXPECT_EQ(Star(0).Foreground->Depth(), 39);

    bar.DrawProgressItems();  // drawing again replaces the row
    Frames(1);
    // Six stars and five segments make 11 children; 22 would mean the old row was still there.
    EXPECT_EQ(node.ChildCount(), 11u);
}

TEST_F(ProgressBarTest, AnItemsCountBelowOneIsLoggedAndLeavesTheBarEmpty) {
    // Drawn once with a good count first, so the zero children below show that a bad count also
    // removes the old row.
    bar.DrawProgressItems();
    bar.ItemsCount = 0;
    LogCapture log;
    bar.DrawProgressItems();
    EXPECT_EQ(log.Count(LogLevelKind::Error, "ProgressBar: incorrect ItemsCount"), 1);
    EXPECT_EQ(node.ChildCount(), 0u);
}

TEST_F(ProgressBarTest, StarsAreSpacedByTheirWidthAndSegmentsSitBetweenThem) {
    bar.DrawProgressItems();
    const float w = static_cast<float>(Star(0).GetWidth()), h = static_cast<float>(Star(0).GetHeight());
    ASSERT_GT(w, 0);
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec3 at = Star(i).GetNode().GetTransform().LocalPosition();
        // Neighbours are 1.4 widths apart and the row is centred on the bar. With a width of 100
        // the stars sit at -350, -210, -70, 70, 210 and 350.
        EXPECT_NEAR(at.x, -0.5f * 1.4f * w * 5 + 1.4f * w * static_cast<float>(i), 0.001f);
        EXPECT_FLOAT_EQ(at.y, -0.5f * h);  // hanging below the bar's line at the top
    }
    for (std::size_t i = 0; i < 5; ++i) {
        // Halfway between two stars: -280, -140, 0, 140 and 280 for a width of 100. The gap
        // between star edges is then 40 and a segment is 64 wide, so it reaches 12 under the star
        // on each side.
        const float mid = -0.5f * 1.4f * w * 5 + 1.4f * w * (static_cast<float>(i) + 0.5f);
        EXPECT_NEAR(Segment(i).GetNode().GetTransform().LocalPosition().x, mid, 0.001f);
        EXPECT_EQ(static_cast<int>(Segment(i).Unmarked->Width()), static_cast<int>(0.64f * w));
    }
}

TEST_F(ProgressBarTest, TheBarsLineIsItsOffsetFromItsScreenEdge) {
    struct Case {
        ProgressBarLayout layout;
        float expectedY;  // pixel-true root centred on the 1000-pixel screen
    };
    // Height 0 is the middle of the screen, so the edges are at 500 and -500 and a bar offset of
    // 20 gives 480 and -480.
    for (const Case& c : {Case{ProgressBarLayout::TopOfScreen, 500 - 20},
                          Case{ProgressBarLayout::BottomOfScreen, -500 + 20}}) {
        // The same bar is drawn again for the second layout, so drawing has to place the line anew
        // each time.
        bar.Layout = c.layout;
        bar.DrawProgressItems();
        EXPECT_NEAR(node.GetTransform().LocalPosition().y, c.expectedY, 0.01f);
        const float starY = Star(0).GetNode().GetTransform().LocalPosition().y;
        EXPECT_EQ(starY < 0, c.layout == ProgressBarLayout::TopOfScreen);
    }
}

// Fill fractions: which stars show filled once the segments' animations have ended, and how far each
// segment is filled (in parts of its length).
TEST_F(ProgressBarTest, FillingMarksTheReachedStarsAndGrowsSegmentsToTheirShare) {
    struct Case {
        float progress;
        const char* stars;
        std::vector<float> segments;  // share of each segment's length; 0 means shown empty
    };
    const std::vector<Case> cases = {
        {0.5f, "xxx...", {1, 1, 0.5f, 0, 0}},
        {1.0f, "xxxxxx", {1, 1, 1, 1, 1}},
        {0.2f, "xx....", {1, 0, 0, 0, 0}},  // lower again: stars beyond empty, segments shrink
        {0.0f, "x.....", {0, 0, 0, 0, 0}},
    };
    bar.DrawProgressItems();
    Frames(1);
    const float length = Segment(0).Unmarked->Width();
    // The cases run in order on one bar, each starting from the fill the last one left. For 0.5,
    // five segments give 2.5: two full, the third half grown, and the stars at both ends of the
    // full ones filled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        bar.FillProgress(c.progress);
        // 40 frames are about 0.67 seconds, enough for the segment animations to end.
        Frames(40);
        EXPECT_EQ(Row(), c.stars);
        for (std::size_t i = 0; i < 5; ++i) {
            const int expected = static_cast<int>(c.segments[i] * length);
            // A segment with no share is judged by its transparency, as its width need not be
            // zero.
            if (expected > 1)
                EXPECT_EQ(Segment(i).MarkedWidth(), expected) << "segment " << i;
            else
                EXPECT_EQ(Segment(i).Marked->Alpha(), 0.0f) << "segment " << i << " should look empty";
        }
    }
}

TEST_F(ProgressBarTest, NewlyReachedStarsZoomWhenTheirSegmentsHaveGrownAndOnlyThey) {
    bar.DrawProgressItems();
    Frames(1);
    // A whole number counts steps, not a fraction: 2 of 5 reaches stars 1 and 2.
    bar.FillProgress(2, true);
    EXPECT_EQ(Row(), "x.....");  // the segments animate first
    Frames(40);
    EXPECT_EQ(Row(), "xxx...");
    for (std::size_t i : {1u, 2u}) {
        EXPECT_GT(Star(i).AnimatedFills(), 0) << i;
        EXPECT_EQ(Star(i).LastAnimationState(), "ZoomInOutAnimation");
    }
    // Star 0 has been filled since drawing, so it is not newly reached and does not zoom.
    for (std::size_t i : {0u, 3u, 4u, 5u}) EXPECT_EQ(Star(i).AnimatedFills(), 0) << i;

    const int before = Star(2).AnimatedFills();
    bar.FillProgress(3, true);  // only star 3 is new
    Frames(40);
    EXPECT_EQ(Star(2).AnimatedFills(), before);
    EXPECT_GT(Star(3).AnimatedFills(), 0);
}

TEST_F(ProgressBarTest, FillingWithoutAnimationMarksTheNewStarsOnTheNextFrame) {
    bar.DrawProgressItems();
    Frames(1);
    bar.FillProgress(3, false);  // the same as 0.6
    Frames(2);
    EXPECT_EQ(Row(), "xxxx..");
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Star(i).AnimatedFills(), 0);
    // The first star is not counted: four stars show filled, yet three are marked.
    EXPECT_EQ(bar.ItemsAlreadyMarked, 3);
}

TEST_F(ProgressBarTest, FillRequestsOnABarNotDrawnOrInactiveAreIgnored) {
    bar.FillProgress(0.5f);
    EXPECT_EQ(bar.ItemsAlreadyMarked, 0);
    bar.DrawProgressItems();
    node.SetActive(false);
    // This time the stars exist, so only the inactive node can be the reason for ignoring the
    // request.
    bar.FillProgress(0.5f);
    EXPECT_EQ(bar.ItemsAlreadyMarked, 0);
}

}  // namespace
}  // namespace ss
