#pragma once
// Practice that follows the child (a parent's choice, off by default, each child's own): after each
// answer, when the child has answered at least 90 % right over the last 20 answers at the current range,
// the range moves one step up (10, 15, 20); below 60 % over the last 20 it moves one step down. It never
// leaves the span the parent allowed, and a range outside that span is brought back into it. Only answers
// since the range last moved count, so that a range the child comes back to starts a fresh count (older
// answers at it would move it straight back).

#include <cstdint>
#include <optional>
#include <string>

namespace ss {

class AnswerHistory;

/// One move of the range, as the report tells it.
struct RangeMove {
    /// Milliseconds since 1970 UTC.
    int64_t at = 0;
    int32_t from = 10;
    /// The largest number since the move: 10, 15 or 20.
    int32_t to = 10;
    int right = 0;
    int of = 0;

    std::string ToJson() const;
    static std::optional<RangeMove> FromJson(const std::string& text);
};

class AdaptiveRange {
  public:
    static constexpr int Window = 20;
    static constexpr int UpPercent = 90;    // at least this share right moves up
    static constexpr int DownPercent = 60;  // below this share right moves down
    /// Only the newest answers of the whole history are looked through for the window (bounding the
    /// work of each answer however long the history); a range not played among them keeps still.
    static constexpr int Lookback = 1000;

    /// The range (as `PlayerInfo::Ranges` values 0 to 2) after `right` of `of` answers at `current`, kept
    /// between `lowest` and `highest`. Fewer than `Window` answers keep the range (unless it lies outside).
    static int32_t Next(int32_t current, int right, int of, int32_t lowest, int32_t highest);

    /// After an answer was stored in `history`: when the option is on and the rule moves the range, sets
    /// and saves the current child's range and the move (one transaction) and returns the move.
    static std::optional<RangeMove> AfterAnswer(AnswerHistory& history, int64_t nowMilliseconds);
};

}  // namespace ss
