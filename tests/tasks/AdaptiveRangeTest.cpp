// Practice that follows the child: the rule at its boundaries and the parent's limits, and the moves it
// makes over a child's stored answers.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ProcessState.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/AdaptiveRange.h"
#include "tasks/AnswerHistory.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

TEST(AdaptiveRange, MovesAtNinetyAndBelowSixtyPercentWithinTheParentsLimits) {
    struct Case {
        const char* what;
        int32_t current, right, of, lowest, highest, expected;
    };
    const Case cases[] = {
        {"18 of 20 is 90 %: up", 0, 18, 20, 0, 2, 1},
        {"17 of 20: stays", 0, 17, 20, 0, 2, 0},
        {"12 of 20 is 60 %: stays", 1, 12, 20, 0, 2, 1},
        {"11 of 20: down", 1, 11, 20, 0, 2, 0},
        {"all right at 20: nothing above", 2, 20, 20, 0, 2, 2},
        {"none right at 10: nothing below", 0, 0, 20, 0, 2, 0},
        {"19 answers only: stays however good", 0, 19, 19, 0, 2, 0},
        {"19 answers only: stays however poor", 2, 0, 19, 0, 2, 2},
        {"the parent allows up to 15", 1, 20, 20, 0, 1, 1},
        {"the parent allows 15 at least", 1, 0, 20, 1, 2, 1},
        {"a range above the parent's limit comes down at once", 2, 3, 5, 0, 1, 1},
        {"a range below the parent's lowest comes up at once", 0, 0, 0, 2, 2, 2},
        {"limits the wrong way round: the lowest wins", 0, 20, 20, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AdaptiveRange::Next(c.current, c.right, c.of, c.lowest, c.highest), c.expected);
    }
}

class AdaptiveRangeHistory : public ::testing::Test {
  protected:
    AdaptiveRangeHistory() {
        ProcessState::Reset();
        auto owned = std::make_unique<MemoryPreferencesStore>();
        store = owned.get();
        Preferences::Use(std::move(owned));
        AnswerHistory::Use(AnswerHistory::InMemory());
        OptionsProvider::Instance().SetFollowChild(true);
    }
    ~AdaptiveRangeHistory() override {
        ProcessState::Reset();
        AnswerHistory::Use(nullptr);
        Preferences::Use(nullptr);
    }
    /// `right` right answers, then `wrong` wrong ones, at the child's current range; after each the rule
    /// runs as the game page runs it. The moves it made.
    std::vector<RangeMove> Answer(int right, int wrong) {
        std::vector<RangeMove> moves;
        for (int i = 0; i < right + wrong; ++i) {
            AnswerRecord r;
            r.answeredAt = ++clock;
            r.maxNumber = PlayerInfo::Instance().GetMaxNumber();
            r.correct = i < right;
            EXPECT_TRUE(AnswerHistory::Current().Record(r));
            if (auto move = AdaptiveRange::AfterAnswer(AnswerHistory::Current(), ++clock))
                moves.push_back(*move);
        }
        return moves;
    }
    int64_t clock = 1'767'600'000'000;
    MemoryPreferencesStore* store = nullptr;
};

TEST_F(AdaptiveRangeHistory, MovesUpThenDownCountingOnlyAnswersSinceTheLastMove) {
    EXPECT_TRUE(Answer(17, 2).empty());           // 19 answers: too few
    std::vector<RangeMove> moves = Answer(1, 0);  // the 20th: 18 of 20
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].from, 10);
    EXPECT_EQ(moves[0].to, 15);
    EXPECT_EQ(moves[0].right, 18);
    EXPECT_EQ(moves[0].of, 20);
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 15);
    // Saved with the move: the next run starts at 15 and the report can say why.
    EXPECT_EQ(store->GetInt("MaxNumberNameValue"), 15);
    const auto stored = RangeMove::FromJson(OptionsProvider::Instance().RangeMove());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->to, 15);
    EXPECT_EQ(stored->at, moves[0].at);

    // At 15, a poor run brings it back down after 20 answers, not before.
    EXPECT_TRUE(Answer(11, 8).empty());
    moves = Answer(0, 1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].to, 10);
    EXPECT_EQ(moves[0].right, 11);
    // Back at 10 the 18 of 20 from before the moves count no more.
    EXPECT_TRUE(Answer(1, 0).empty());
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 10);
}

TEST_F(AdaptiveRangeHistory, OffByDefaultAndKeptWithinTheParentsHighest) {
    OptionsProvider::Instance().SetFollowChild(false);
    EXPECT_TRUE(Answer(20, 0).empty());
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 10);

    OptionsProvider::Instance().SetFollowChild(true);
    OptionsProvider::Instance().SetHighestRange(1);
    ASSERT_EQ(Answer(1, 0).size(), 1u);  // 20 of the last 20 right: up to 15
    EXPECT_TRUE(Answer(40, 0).empty());  // and no further
    EXPECT_EQ(PlayerInfo::Instance().GetMaxNumber(), 15);
}

}  // namespace
}  // namespace ss
