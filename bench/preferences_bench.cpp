// One preference save with its flush (one committed transaction, WAL, synchronous FULL), and one read.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferencesStore.h"

namespace {

namespace fs = std::filesystem;

// Each benchmark opens an SQLite store of its own in a folder emptied beforehand under the
// system's temporary directory, so data from an earlier run cannot affect the timing. The save
// benchmark writes a value with its type name and flushes in every pass, while the read benchmark
// stores and flushes that pair once, untimed.
std::unique_ptr<ss::SqlitePreferencesStore> FreshStore(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / ("starsums-bench-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return std::make_unique<ss::SqlitePreferencesStore>(folder / "prefs.sqlite");
}

void BM_SaveWithFlush(benchmark::State& state) {
    auto store = FreshStore("save");
    int32_t counter = 0;
    for (auto _ : state) {
        // The counter grows before each write, so a pass saves a different number from the last
        // one.
        store->SetInt("LaunchCountValue", ++counter);
        store->SetString("LaunchCountType", "Int");
        benchmark::DoNotOptimize(store->Flush());
    }
}
BENCHMARK(BM_SaveWithFlush)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
    auto store = FreshStore("read");
    store->SetInt("LaunchCountValue", 5);
    store->SetString("LaunchCountType", "Int");
    store->Flush();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetString("LaunchCountType"));
        benchmark::DoNotOptimize(store->GetInt("LaunchCountValue"));
    }
}
BENCHMARK(BM_Read);

}  // namespace
