// Decoding one spoken phrase on its first play: the built Ogg Opus clip, and the same samples as the
// 16-bit WAV file the content build used to store (read from memory, so only the decoding is timed).

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"

namespace {

// The Opus and WAV benchmarks both start from this one file, so their times and sizes describe the
// same speech.
const std::filesystem::path kPhrase = std::filesystem::path(STARSUMS_BUILD_RESOURCES) / "Languages" / "de" /
                                      "Tasks" / "X1PLUSX2Type" / "2" / "Audio3.opus";

// Builds a mono 16-bit PCM file in memory: a 44-byte header, then two bytes per sample. The fields
// are copied in the machine's own byte order, which matches the little-endian WAV format only on a
// little-endian machine.
std::vector<std::uint8_t> WavOf(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<std::uint8_t> b(44 + samples.size() * 2);
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(b.data() + at, &v, 2); };
    std::memcpy(b.data(), "RIFF", 4);
    // The RIFF size leaves out its own tag and size field, 8 bytes in all. Three samples make a
    // 50-byte file, so 42 is written here and 6 in the data size below.
    put32(4, static_cast<std::uint32_t>(36 + samples.size() * 2));
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<std::uint32_t>(rate));
    // Bytes per second are the rate times one channel of two bytes: 24000 gives 48000.
    put32(28, static_cast<std::uint32_t>(rate * 2));
    put16(32, 2);
    put16(34, 16);
    std::memcpy(b.data() + 36, "data", 4);
    put32(40, static_cast<std::uint32_t>(samples.size() * 2));
    std::memcpy(b.data() + 44, samples.data(), samples.size() * 2);
    return b;
}

void BM_DecodeOpusPhrase(benchmark::State& state) {
    const auto bytes = ss::Resources::ReadFile(kPhrase);
    if (!bytes) {
        state.SkipWithError("no built phrase clip");
        return;
    }
    // One clip is loaded again and again, so each pass after the first also replaces the samples
    // of the pass before.
    ss::AudioClip clip;
    for (auto _ : state) {
        benchmark::DoNotOptimize(clip.LoadOpus(*bytes));
        benchmark::DoNotOptimize(clip.Samples().data());
    }
    // The clip still holds the last decode here, so the length comes from decoded sound.
    state.counters["seconds_of_speech"] = clip.Length();
    state.counters["file_bytes"] = static_cast<double>(bytes->size());
}
BENCHMARK(BM_DecodeOpusPhrase)->Unit(benchmark::kMicrosecond);

void BM_OpenOpusPhraseHeaderOnly(benchmark::State& state) {
    for (auto _ : state) {
        // A new clip for each pass keeps an earlier open from making a later one cheaper; its
        // construction and destruction are therefore part of the time, as is any file access,
        // because the call is given a path and not bytes.
        ss::AudioClip clip;
        benchmark::DoNotOptimize(clip.OpenOpus(kPhrase));
    }
}
BENCHMARK(BM_OpenOpusPhraseHeaderOnly)->Unit(benchmark::kMicrosecond);

void BM_DecodeWavPhrase(benchmark::State& state) {
    const auto bytes = ss::Resources::ReadFile(kPhrase);
    ss::AudioClip opus;
    // The order of the test matters: the bytes are dereferenced only once they are known to be
    // there.
    if (!bytes || !opus.LoadOpus(*bytes)) {
        state.SkipWithError("no built phrase clip");
        return;
    }
    // The same speech at 22.05 kHz, the rate the voice speaks at.
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < opus.Samples().size(); i += 2) samples.push_back(opus.Samples()[i]);
    // Built ahead of the loop, so neither the Opus decoding nor the assembly of the WAV file is
    // timed.
    const std::vector<std::uint8_t> wav = WavOf(samples, 24000);
    ss::AudioClip clip;
    for (auto _ : state) {
        benchmark::DoNotOptimize(clip.LoadWav(wav));
        benchmark::DoNotOptimize(clip.Samples().data());
    }
    state.counters["file_bytes"] = static_cast<double>(wav.size());
}
BENCHMARK(BM_DecodeWavPhrase)->Unit(benchmark::kMicrosecond);

}  // namespace
