/*
 * Adjusts the child's number range from recent answers. AfterAnswer reads the current range and
 * last move, counts right answers in the history database, and lets Next apply the thresholds and
 * the parent's limits. A changed range is saved together with a JSON record of the move, whose
 * time limits what the following calls count.
 */
#include "tasks/AdaptiveRange.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/Preferences.h"
#include "tasks/AnswerHistory.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

// Ranges 0, 1 and 2 give 10, 15 and 20, the values matched against the max_number column.
int32_t MaxNumberOf(int32_t range) {
    return 10 + 5 * range;
}

}  // namespace

std::string RangeMove::ToJson() const {
    JsonValue object = JsonValue::MakeObject();
    object.Set("at", at);
    object.Set("from", from);
    object.Set("to", to);
    object.Set("right", right);
    object.Set("of", of);
    return object.Dump();
}

std::optional<RangeMove> RangeMove::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const auto json = JsonValue::Parse(text);
    // Only the time is required, because counting depends on it; the other members fall back to
    // defaults.
    if (!json || !json->IsObject() || !json->HasMemberOf("at", JsonValue::Kind::Integer)) return std::nullopt;
    RangeMove move;
    move.at = json->Get("at").AsInt64();
    move.from = json->GetInt("from", 10);
    move.to = json->GetInt("to", 10);
    move.right = json->GetInt("right", 0);
    move.of = json->GetInt("of", 0);
    return move;
}

int32_t AdaptiveRange::Next(int32_t current, int right, int of, int32_t lowest, int32_t highest) {
    lowest = std::clamp(lowest, 0, 2);
    // Clamping from lowest upwards keeps the bounds ordered, as std::clamp requires; if they
    // arrive reversed, lowest wins.
    highest = std::clamp(highest, lowest, 2);
    int32_t next = current;
    if (of >= Window) {
        // Whole-number arithmetic avoids rounding: of 20 answers, 18 right gives 1800 >= 1800 and
        // moves up, 12 gives 1200 and stays, 11 gives 1100 < 1200 and moves down.
        if (right * 100 >= UpPercent * of)
            ++next;
        else if (right * 100 < DownPercent * of)
            --next;
    }
    // Applied even with too few answers, which brings a range outside the span back in.
    return std::clamp(next, lowest, highest);
}

std::optional<RangeMove> AdaptiveRange::AfterAnswer(AnswerHistory& history, int64_t nowMilliseconds) {
    OptionsProvider& options = OptionsProvider::Instance();
    if (!options.FollowChild()) return std::nullopt;
    PlayerInfo& player = PlayerInfo::Instance();
    const int32_t current = static_cast<int32_t>(player.NumberRange());
    const std::optional<RangeMove> last = RangeMove::FromJson(options.RangeMove());

    // The newest answers at this range since it last moved.
    int right = 0, of = 0;
    // Lookback is measured in ids back from the newest, across all ranges, while LIMIT caps the
    // matching rows at the window.
    SqliteDatabase::Statement recent = history.Database().Prepare(
        "SELECT correct FROM answers WHERE max_number = ?1 AND answered_at > ?2 AND "
        "id > (SELECT COALESCE(MAX(id), 0) FROM answers) - ?4 ORDER BY id DESC LIMIT ?3");
    if (!recent) {
        Log::Error("AdaptiveRange: cannot read the answers (" + history.Database().ErrorMessage() + ")");
        return std::nullopt;
    }
    sqlite3_bind_int(recent.get(), 1, MaxNumberOf(current));
    // The comparison is strict, so an answer stamped in the same millisecond as the move is not
    // counted; -1 stands for no earlier move.
    sqlite3_bind_int64(recent.get(), 2, last ? last->at : -1);
    sqlite3_bind_int(recent.get(), 3, Window);
    sqlite3_bind_int(recent.get(), 4, Lookback);
    while (sqlite3_step(recent.get()) == SQLITE_ROW) {
        ++of;
        right += sqlite3_column_int(recent.get(), 0) != 0;
    }

    const int32_t next = Next(current, right, of, options.LowestRange(), options.HighestRange());
    // At the top of the span even 20 of 20 ends here, and with no move recorded the count is not
    // restarted.
    if (next == current) return std::nullopt;
    // A move forced by the span alone may carry fewer than 20 answers, even 0 of 0.
    RangeMove move{nowMilliseconds, MaxNumberOf(current), MaxNumberOf(next), right, of};
    player.SetNumberRange(static_cast<PlayerInfo::Ranges>(next));
    {
        PreferencesStore::Batch batch(Preferences::Store());
        player.Save();
        options.SetRangeMove(move.ToJson());
    }
    Log::Info("AdaptiveRange: numbers up to " + std::to_string(move.to) + " after " + std::to_string(right) +
              " of " + std::to_string(of) + " right");
    return move;
}

}  // namespace ss
