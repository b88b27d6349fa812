// Decoding the game's own pictures (the first screen's atlases and background) from their PNG files, as
// the worker threads of a start do.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/ImageDecoder.h"

namespace {

const char* const kPictures[] = {"Atlases/Game", "Atlases/Ui", "Atlases/Pictures", "Textures/background"};

std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(std::string(STARSUMS_BUILD_RESOURCES) + "/" + path + ".png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_DecodePicture(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Read(kPictures[state.range(0)]);
    std::string error;
    for (auto _ : state) {
        auto image = ss::ImageDecoder::Decode(bytes, ss::ImageFormat::Png, error);
        if (!image) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(image);
    }
    state.SetLabel(kPictures[state.range(0)]);
}
BENCHMARK(BM_DecodePicture)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
