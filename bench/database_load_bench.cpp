// The task database of the built resources as the start-up scene loads it: the first load (the document,
// every task's clips and timing files read, every timing file parsed), and the load again once the change
// to the game scene has destroyed the database that first load built, with everything read still cached.

#include <benchmark/benchmark.h>

#include <memory>

#include "game/Karaoke.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/DataBase.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"

namespace {

constexpr int kEmptyScene = 1;

/// A process as it starts: nothing loaded, nothing parsed, no manager, the scene emptied.
void StartAfresh(ss::Engine& engine) {
    ss::DataManager::ResetInstance();
    ss::PlayerInfo::ResetInstance();
    engine.LoadScene(kEmptyScene);
    engine.StepFrames(1);
    ss::Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    ss::AssetStore::Clear();
    ss::Karaoke::Phrases().clear();
}

bool HoldsTasks() {
    return !ss::DataManager::Instance().GetRange(ss::Activities::X1PLUSX2Type).empty();
}

struct Session {
    Session() {
        ss::Log::SetEchoToStderr(false);
        ss::Preferences::Use(std::make_unique<ss::MemoryPreferencesStore>());
        engine.RegisterScene(kEmptyScene, [](ss::Engine&) {});
        ss::DataBase::RegisterTemplate();
    }
    ~Session() {
        StartAfresh(engine);
        ss::Resources::Reset();
        ss::Preferences::Use(nullptr);
    }
    ss::Engine engine;
};

void BM_DatabaseFirstLoad(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        state.PauseTiming();
        StartAfresh(session.engine);
        state.ResumeTiming();
        benchmark::DoNotOptimize(&ss::DataManager::Instance());
    }
    if (!HoldsTasks()) state.SkipWithError("the built database holds no tasks");
}
BENCHMARK(BM_DatabaseFirstLoad)->Unit(benchmark::kMillisecond);

void BM_DatabaseLoadAfterSceneChange(benchmark::State& state) {
    Session session;
    StartAfresh(session.engine);
    ss::DataManager& manager = ss::DataManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        session.engine.LoadScene(kEmptyScene);
        session.engine.StepFrames(1);
        state.ResumeTiming();
        manager.Load();
    }
    if (!HoldsTasks()) state.SkipWithError("the built database holds no tasks");
}
BENCHMARK(BM_DatabaseLoadAfterSceneChange)->Unit(benchmark::kMillisecond);

}  // namespace
