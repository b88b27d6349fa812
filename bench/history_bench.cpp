// The answer history: building the parents' report over 100,000 stored answers (goal under 100 ms), and
// the cost one checked answer adds to the game's saves (one committed transaction in WAL mode with
// synchronous FULL, including the drop of the oldest answer at the bound; goal under 2 ms).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/AdaptiveRange.h"
#include "tasks/AnswerHistory.h"
#include "tasks/AnswerReport.h"
#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kDay = 86'400'000;
constexpr const char* kForms[] = {"X1PLUSX2Type",       "X1MINUSX2Type",       "X1PLUSQUESTIONType",
                                  "QUESTIONPLUSX1Type", "X1MINUSQUESTIONType", "QUESTIONMINUSX1Type"};

fs::path FreshFile(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("starsums-bench-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder / "prefs.history.sqlite";
}

/// `count` answers spread over the last year (a few per minute of play), written in one transaction.
void Fill(ss::AnswerHistory& history, int count, int64_t now) {
    ss::SqliteDatabase& db = history.Database();
    db.Exec("BEGIN");
    auto insert = db.Prepare(
        "INSERT INTO answers (answered_at, local_day, form, task_id, x1, x2, max_number, typed, answer, "
        "correct, "
        "seconds, voice_replayed, counting_used) VALUES (?1, ?2, ?3, ?4, 3, 8, 10, ?5, 5, ?6, ?7, 0, 0)");
    std::mt19937 random(7);
    for (int i = 0; i < count; ++i) {
        const int64_t at = now - static_cast<int64_t>(count - i) * (365 * kDay / count);
        const bool right = random() % 4 != 0;
        sqlite3_reset(insert.get());
        sqlite3_bind_int64(insert.get(), 1, at);
        sqlite3_bind_int(insert.get(), 2, ss::AnswerHistory::LocalDay(at));
        sqlite3_bind_text(insert.get(), 3, kForms[random() % 6], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert.get(), 4, static_cast<int>(random() % 11));
        sqlite3_bind_text(insert.get(), 5, right ? "5" : "6", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert.get(), 6, right ? 1 : 0);
        sqlite3_bind_double(insert.get(), 7, 1.0 + static_cast<double>(random() % 9000) / 1000.0);
        sqlite3_step(insert.get());
    }
    insert.reset();
    db.Exec("COMMIT");
}

void BM_ReportOverStoredAnswers(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    const int64_t now = ss::AnswerHistory::NowMilliseconds();
    auto history = ss::AnswerHistory::OpenFile(FreshFile("report"));
    Fill(*history, static_cast<int>(state.range(0)), now);
    for (auto _ : state) {
        ss::AnswerReport report = ss::AnswerReport::Build(history->Database(), now);
        benchmark::DoNotOptimize(report.total);
    }
}
BENCHMARK(BM_ReportOverStoredAnswers)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The report as the page first opens it: the file opened and checked, then the report built.
void BM_OpenAndReport100000(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    const int64_t now = ss::AnswerHistory::NowMilliseconds();
    const fs::path file = FreshFile("open");
    Fill(*ss::AnswerHistory::OpenFile(file), 100000, now);
    for (auto _ : state) {
        auto history = ss::AnswerHistory::OpenFile(file);
        ss::AnswerReport report = ss::AnswerReport::Build(history->Database(), now);
        benchmark::DoNotOptimize(report.total);
    }
}
BENCHMARK(BM_OpenAndReport100000)->Unit(benchmark::kMillisecond);

/// One checked answer stored on a full history (so the oldest is dropped in the same transaction).
void BM_RecordOneAnswer(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    const int64_t now = ss::AnswerHistory::NowMilliseconds();
    auto history = ss::AnswerHistory::OpenFile(FreshFile("record"));
    Fill(*history, static_cast<int>(ss::AnswerHistory::MaxAnswers), now);
    ss::AnswerRecord record;
    record.form = ss::Activities::X1PLUSQUESTIONType;
    record.x1 = 3;
    record.x2 = 8;
    record.typed = "5";
    record.answer = 5;
    record.correct = true;
    record.seconds = 3.5;
    int32_t id = 0;
    for (auto _ : state) {
        record.answeredAt = now + id;
        record.taskId = ++id % 11;
        benchmark::DoNotOptimize(history->Record(record));
    }
    state.counters["stored"] = static_cast<double>(history->Count());
}
BENCHMARK(BM_RecordOneAnswer)->Unit(benchmark::kMicrosecond);

/// The rule of practice that follows the child after one answer, over a full history whose newest
/// answers are all at another range (the longest look it takes) and with the rule on.
void BM_FollowChildAfterAnswer(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    ss::Preferences::Use(std::make_unique<ss::MemoryPreferencesStore>());
    ss::PlayerInfo::ResetInstance();
    ss::OptionsProvider::Instance().SetFollowChild(true);
    ss::PlayerInfo::Instance().SetNumberRange(ss::PlayerInfo::Ranges::Twenty);
    const int64_t now = ss::AnswerHistory::NowMilliseconds();
    auto history = ss::AnswerHistory::OpenFile(FreshFile("follow"));
    Fill(*history, static_cast<int>(ss::AnswerHistory::MaxAnswers), now);
    for (auto _ : state) benchmark::DoNotOptimize(ss::AdaptiveRange::AfterAnswer(*history, now));
    ss::PlayerInfo::ResetInstance();
    ss::Preferences::Use(nullptr);
}
BENCHMARK(BM_FollowChildAfterAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// "Clear history" on a full history (the tables dropped and made again in one transaction).
void BM_ClearFullHistory(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    const int64_t now = ss::AnswerHistory::NowMilliseconds();
    auto history = ss::AnswerHistory::OpenFile(FreshFile("clear"));
    for (auto _ : state) {
        state.PauseTiming();
        Fill(*history, static_cast<int>(ss::AnswerHistory::MaxAnswers), now);
        state.ResumeTiming();
        benchmark::DoNotOptimize(history->Clear());
    }
}
BENCHMARK(BM_ClearFullHistory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
