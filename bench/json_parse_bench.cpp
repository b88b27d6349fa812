// The JSON documents of the built resources parsed as the loaders parse them (JsonValue::Parse): those an
// English start reads (the task database and the task folders' files, Arg 0) and every one of them, all
// languages (Arg 1). A reader of its own for valid text would have to beat these by far more than a
// start's share to pay for being a second parser of outside data: one that took the start's documents in
// 0.23 ms instead of 0.67 ms (release build) saved under half a millisecond of a 70 ms start.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/JsonValue.h"

namespace {

std::vector<std::string> Read(bool all) {
    std::vector<std::string> texts;
    const std::filesystem::path root = STARSUMS_BUILD_RESOURCES;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string top = entry.path().lexically_relative(root).begin()->string();
        if (!all && top != "Data" && top != "Tasks") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

void BM_JsonParseResources(benchmark::State& state) {
    static const std::vector<std::string> start = Read(false), all = Read(true);
    const std::vector<std::string>& documents = state.range(0) != 0 ? all : start;
    std::int64_t bytes = 0;
    for (const std::string& text : documents) bytes += static_cast<std::int64_t>(text.size());
    for (auto _ : state) {
        for (const std::string& text : documents) {
            auto document = ss::JsonValue::Parse(text);
            if (!document) state.SkipWithError("a resource did not parse");
            benchmark::DoNotOptimize(document);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["documents"] = static_cast<double>(documents.size());
}
BENCHMARK(BM_JsonParseResources)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
