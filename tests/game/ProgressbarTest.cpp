/*
 * Checks how a row of star sprites shows a progress count and how it reacts when the player's data
 * is reset. Stars() turns the sprite names into a string so that a whole row is compared at once.
 */
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/Progressbar.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {
namespace {

class ProgressbarTest : public GameFixture {
  protected:
    Progressbar& MakeStars(int count) {
        Progressbar& bar = Build<Progressbar>(*root, "Stars", [count](Progressbar& p) {
            p.fullStarName = "star_full";
            p.emptyStarName = "star_empty";
            for (int i = 0; i < count; ++i)
                p.uiSprites.emplace_back(p.GetNode().CreateChild("Star").AddComponent<SpriteWidget>());
        });
        // Gives every star a known picture first, because PrintProgress leaves the star at the
        // count as it was.
        bar.ClearProgress();
        engine.Step(1.0f / 60);  // Start: listens for a progress reset
        return bar;
    }
    /// f full, e empty, one letter per star.
    std::string Stars(const Progressbar& bar) {
        std::string out;
        for (const auto& s : bar.uiSprites) out += s->SpriteName() == "star_full" ? 'f' : 'e';
        return out;
    }
};

TEST_F(ProgressbarTest, PrintProgressFillsTheStarsBeforeTheCount) {
    Progressbar& bar = MakeStars(10);
    bar.PrintProgress(3);
    EXPECT_EQ(Stars(bar), "fffeeeeeee");
    bar.PrintProgress(12);  // more than there are stars
    EXPECT_EQ(Stars(bar), "ffffffffff");
    // Star 0 was filled by the call with 12 and is the star at the count, so it stays full while
    // stars 1 to 9 are emptied.
    bar.PrintProgress(0);  // the star at the count keeps its picture
    EXPECT_EQ(Stars(bar), "feeeeeeeee");
    bar.ClearProgress();
    bar.PrintProgress(0);
    EXPECT_EQ(Stars(bar), "eeeeeeeeee");
}

TEST_F(ProgressbarTest, ProgressResetEmptiesEveryStarUntilTheBarIsDestroyed) {
    Progressbar& bar = MakeStars(5);
    bar.PrintProgress(4);
    PlayerInfo::Instance().ResetData();
    EXPECT_EQ(Stars(bar), "eeeee");
    EXPECT_EQ(PlayerInfo::Instance().Reseted.Count(), 1u);
    // Destruction is carried out in the following step; after that the bar must have left the
    // event, since the player info lives on and is reset once more below.
    engine.Destroy(bar.GetNode());
    engine.Step(1.0f / 60);
    EXPECT_EQ(PlayerInfo::Instance().Reseted.Count(), 0u);
    PlayerInfo::Instance().ResetData();
}

}  // namespace
}  // namespace ss
