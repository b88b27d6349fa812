// The JSON documents of the built resources read two ways: the one-pass reader for valid text and the
// full parser it hands everything else to. The reader earns its place only by a clear lead on these.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/JsonReader.h"
#include "platform/data/JsonValue.h"

namespace {

/// The .json files under the built resources, read into memory once: with `all` false those an English
/// start reads (the task database and the task folders' files), else every one (all languages).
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

const std::vector<std::string>& Documents(const benchmark::State& state) {
    static const std::vector<std::string> start = Read(false), all = Read(true);
    return state.range(0) != 0 ? all : start;
}

std::int64_t TotalBytes(const std::vector<std::string>& documents) {
    std::int64_t bytes = 0;
    for (const std::string& text : documents) bytes += static_cast<std::int64_t>(text.size());
    return bytes;
}

void BM_JsonOnePassReader(benchmark::State& state) {
    const std::vector<std::string>& documents = Documents(state);
    for (auto _ : state) {
        for (const std::string& text : documents) {
            nlohmann::ordered_json document;
            if (!ss::JsonReader::Read(text, document, ss::JsonValue::MaxDepth)) state.SkipWithError("declined");
            benchmark::DoNotOptimize(document);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(documents));
    state.counters["documents"] = static_cast<double>(documents.size());
}
BENCHMARK(BM_JsonOnePassReader)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_JsonFullParser(benchmark::State& state) {
    const std::vector<std::string>& documents = Documents(state);
    for (auto _ : state) {
        for (const std::string& text : documents) {
            nlohmann::ordered_json document = nlohmann::ordered_json::parse(text.begin(), text.end());
            benchmark::DoNotOptimize(document);
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(documents));
    state.counters["documents"] = static_cast<double>(documents.size());
}
BENCHMARK(BM_JsonFullParser)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
