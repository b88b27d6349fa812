// Mixing cost: one SDL callback's worth of output (1024 stereo frames at 48 kHz, about 21 ms of sound)
// with a task's voice and feedback sounds playing, resampled from 16 and 22.05 kHz.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace {

/// One SDL callback's worth of output, rendered as often as the benchmark asks.
void RenderCallbacks(benchmark::State& state, ss::AudioMixer& mixer) {
    std::vector<std::int16_t> out(2 * 1024);
    for (auto _ : state) {
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}

void BM_MixCallbackBuffer(benchmark::State& state) {
    ss::AudioMixer mixer(48000);
    const auto voice = std::make_shared<const std::vector<std::int16_t>>(16000 * 60, 1000);
    const auto stereo = std::make_shared<const std::vector<std::int16_t>>(22050 * 2 * 60, -1000);
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 2 == 0)
            mixer.Start({voice, 1, 16000, 0, 0}, {0.8f, true, false});
        else
            mixer.Start({stereo, 2, 22050, 0, 0}, {0.5f, true, false});
    }
    RenderCallbacks(state, mixer);
}
BENCHMARK(BM_MixCallbackBuffer)->Arg(1)->Arg(4)->Arg(16);

// Clips already at the output rate take the mixer's other path: no filter, only the step between frames.
void BM_MixAtTheOutputRate(benchmark::State& state) {
    ss::AudioMixer mixer(48000);
    const auto clip = std::make_shared<const std::vector<std::int16_t>>(48000 * 2 * 60, 1000);
    for (int i = 0; i < state.range(0); ++i) mixer.Start({clip, 2, 48000, 0, 0}, {0.5f, true, false});
    RenderCallbacks(state, mixer);
}
BENCHMARK(BM_MixAtTheOutputRate)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
