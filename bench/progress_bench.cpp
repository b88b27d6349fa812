// The player's progress: loading N stored completed tasks at start-up (linear in N), and saving one answer
// (the completed list, the per-form records, the flags and numbers) as one committed transaction.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "tasks/PlayerInfo.h"

namespace {

/// N completion records spread over the six forms, as the stored JSON list.
std::string CompletedList(int n) {
    static const char* forms[] = {"X1PLUSX2Type",       "X1MINUSX2Type",       "X1PLUSQUESTIONType",
                                  "QUESTIONPLUSX1Type", "X1MINUSQUESTIONType", "QUESTIONMINUSX1Type"};
    std::string text = "[";
    for (int i = 0; i < n; ++i)
        text += std::string(i ? "," : "") + "{\"form\":\"" + forms[i % 6] + "\",\"id\":" + std::to_string(i) +
                "}";
    return text + "]";
}

void BM_LoadCompletedTasks(benchmark::State& state) {
    ss::Log::SetEchoToStderr(false);
    auto store = std::make_unique<ss::MemoryPreferencesStore>();
    store->SetString("CompletedTasksNameValue", CompletedList(static_cast<int>(state.range(0))));
    store->SetString("CompletedTasksNameType", "String");
    ss::Preferences::Use(std::move(store));
    for (auto _ : state) {
        ss::PlayerInfo::ResetInstance();
        benchmark::DoNotOptimize(ss::PlayerInfo::Instance().CompletedTasksData().size());
    }
    state.SetComplexityN(state.range(0));
    ss::PlayerInfo::ResetInstance();
    ss::Preferences::Use(nullptr);
}
BENCHMARK(BM_LoadCompletedTasks)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveOneAnswer(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "starsums-bench-answer";
    fs::remove_all(folder);
    fs::create_directories(folder);
    ss::Preferences::Use(std::make_unique<ss::SqlitePreferencesStore>(folder / "preferences.sqlite"));
    ss::PlayerInfo::ResetInstance();
    ss::PlayerInfo& player = ss::PlayerInfo::Instance();
    int32_t id = 0;
    for (auto _ : state) {
        player.AddCompletedTaskData(ss::Activities::X1PLUSX2Type, id++ % 40);
        player.Save();
    }
    ss::PlayerInfo::ResetInstance();
    ss::Preferences::Use(nullptr);
}
BENCHMARK(BM_SaveOneAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
