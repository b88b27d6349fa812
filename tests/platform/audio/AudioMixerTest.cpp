#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace ss {
namespace {

std::shared_ptr<const std::vector<std::int16_t>> Pcm(std::vector<std::int16_t> samples) {
    return std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
}

std::vector<std::int16_t> Render(AudioMixer& mixer, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(2 * frames));
    mixer.Render(out.data(), frames);
    return out;
}

// The number of output frames a clip lasts is its length at the output rate, whatever its own rate.
TEST(AudioMixer, ResamplesToTheOutputRate) {
    struct Case {
        int clipRate, outputRate, clipFrames, expectedOutputFrames;
    };
    for (const Case c :
         {Case{8000, 8000, 800, 800}, Case{24000, 48000, 2400, 4800}, Case{22050, 44100, 2205, 4410},
          Case{48000, 44100, 4800, 4410}, Case{16000, 48000, 160, 480}}) {
        SCOPED_TRACE(testing::Message() << c.clipRate << " Hz into " << c.outputRate << " Hz");
        AudioMixer mixer(c.outputRate);
        const VoiceId id =
            mixer.Start({Pcm(std::vector<std::int16_t>(c.clipFrames, 100)), 1, c.clipRate, 0, 0}, {});
        int frames = 0;
        while (!mixer.State(id)->finished && frames < 100000) {
            Render(mixer, 1);
            ++frames;
        }
        EXPECT_EQ(frames, c.expectedOutputFrames);
        EXPECT_EQ(mixer.ConsumedFrames(), static_cast<std::uint64_t>(frames));
    }
}

/// The amplitude of the `hz` component of channel `channel` of interleaved stereo `out` (Goertzel).
double Amplitude(const std::vector<std::int16_t>& out, int channel, double hz, int rate) {
    const std::size_t n = out.size() / 2;
    const double w = 2 * 3.14159265358979323846 * hz / rate;
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // A Hann window keeps the strong tone's leakage away from the weak ones measured beside it.
        const double hann =
            0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * static_cast<double>(i) / (n - 1));
        const double s0 = out[2 * i + channel] * hann + 2 * std::cos(w) * s1 - s2;
        s2 = s1, s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / (0.5 * static_cast<double>(n));
}

std::vector<std::int16_t> Tone(double hz, int rate, int frames, double amplitude) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
            std::lround(amplitude * std::sin(2 * 3.14159265358979323846 * hz * i / rate)));
    return pcm;
}

double Decibels(double ratio) {
    return 20 * std::log10(ratio);
}

// Speech at 16 kHz played at 48 kHz: a 3 kHz tone comes out whole and its images (13 and 19 kHz, mirrored
// around the clip's rate) stay far below it; mixed by straight-line interpolation they sat about 30 dB
// down, loud enough to hear as a hiss.
TEST(AudioMixer, UpsamplingLeavesNoImagesAboveTheClipsHalfRate) {
    AudioMixer mixer(48000);
    mixer.Start({Pcm(Tone(3000, 16000, 16000, 10000)), 1, 16000, 0, 0}, {});
    Render(mixer, 4800);  // past the clip's start
    const std::vector<std::int16_t> out = Render(mixer, 24000);
    const double tone = Amplitude(out, 0, 3000, 48000);
    EXPECT_NEAR(tone, 10000, 10000 * 0.06);
    for (const double image : {13000.0, 19000.0})
        EXPECT_LT(Decibels(Amplitude(out, 0, image, 48000) / tone), -70) << image << " Hz";
    EXPECT_NEAR(Amplitude(out, 1, 3000, 48000), tone, 1);  // both channels
}

// A 48 kHz clip played at 16 kHz: a 10 kHz tone, above the output's half rate, folds back to 6 kHz only
// far below its own level.
TEST(AudioMixer, DownsamplingFiltersWhatTheOutputCannotHold) {
    AudioMixer mixer(16000);
    mixer.Start({Pcm(Tone(10000, 48000, 48000, 10000)), 1, 48000, 0, 0}, {});
    Render(mixer, 1600);
    const std::vector<std::int16_t> out = Render(mixer, 8000);
    EXPECT_LT(Decibels(Amplitude(out, 0, 6000, 16000) / 10000), -60);

    AudioMixer pass(16000);
    pass.Start({Pcm(Tone(2000, 48000, 48000, 10000)), 1, 48000, 0, 0}, {});
    Render(pass, 1600);
    EXPECT_NEAR(Amplitude(Render(pass, 8000), 0, 2000, 16000), 10000, 10000 * 0.06);
}

TEST(AudioMixer, ResamplingKeepsAConstantAndTheChannels) {
    AudioMixer mixer(8000);
    // Stereo at half the output rate: away from the clip's ends a constant stays that constant.
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < 400; ++i) pcm.insert(pcm.end(), {1000, -2000});
    mixer.Start({Pcm(pcm), 2, 4000, 0, 0}, {});
    const std::vector<std::int16_t> out = Render(mixer, 800);
    for (std::size_t i = 200; i < 600; ++i) {
        EXPECT_NEAR(out[2 * i], 1000, 2) << i;
        EXPECT_NEAR(out[2 * i + 1], -2000, 2) << i;
    }

    AudioMixer stereo(8000);
    stereo.Start({Pcm({100, -100, 200, -200}), 2, 8000, 0, 0}, {});
    EXPECT_EQ(Render(stereo, 2), (std::vector<std::int16_t>{100, -100, 200, -200}));  // same rate: exact
}

TEST(AudioMixer, SumsVoicesAppliesGainAndClampsInsteadOfWrapping) {
    AudioMixer mixer(8000);
    mixer.Start({Pcm(std::vector<std::int16_t>(10, 30000)), 1, 8000, 0, 0}, {1, false, false});
    const VoiceId second =
        mixer.Start({Pcm(std::vector<std::int16_t>(10, 30000)), 1, 8000, 0, 0}, {1, false, false});
    EXPECT_EQ(Render(mixer, 1)[0], 32767);
    mixer.Set(second, {0, false, false});
    EXPECT_NEAR(Render(mixer, 1)[0], 30000, 1);
    mixer.Set(second, {0.5f, false, false});
    EXPECT_NEAR(Render(mixer, 1)[0], 32767, 1);
}

TEST(AudioMixer, DelayLoopAndPauseOnBothClocks) {
    AudioMixer mixer(8000);
    const VoiceId delayed = mixer.Start({Pcm(std::vector<std::int16_t>(8, 1000)), 1, 8000, 0, 0.0005}, {});
    const std::vector<std::int16_t> out = Render(mixer, 6);  // 4 frames of waiting, then the clip
    EXPECT_EQ(out[2 * 3], 0);
    EXPECT_EQ(out[2 * 4], 1000);
    EXPECT_DOUBLE_EQ(mixer.State(delayed)->position, 2.0 / 8000);

    // Frame clock: a looping clip of 0.1 s wraps; a paused one stands still.
    const VoiceId looped =
        mixer.Start({Pcm(std::vector<std::int16_t>(800, 1)), 1, 8000, 0, 0}, {1, true, false});
    for (int i = 0; i < 7; ++i) mixer.Advance(looped, 0.02);
    EXPECT_NEAR(mixer.State(looped)->position, 0.04, 1e-9);
    EXPECT_FALSE(mixer.State(looped)->finished);
    mixer.Set(looped, {1, true, true});
    mixer.Advance(looped, 0.05);
    EXPECT_NEAR(mixer.State(looped)->position, 0.04, 1e-9);
}

// Sample clock, on both of the mixer's paths (a clip at the output rate, and one resampled): a looping
// clip sounds on past its end and is not finished; one that does not loop ends there, silent after it.
TEST(AudioMixer, RenderingPastTheEndLoopsOrFinishes) {
    for (const int clipRate : {8000, 16000}) {
        for (const bool loop : {true, false}) {
            AudioMixer mixer(8000);
            const VoiceId id =
                mixer.Start({Pcm(std::vector<std::int16_t>(80, 1000)), 1, clipRate, 0, 0}, {1, loop, false});
            const int clipOutputFrames = 80 * 8000 / clipRate;
            const std::vector<std::int16_t> out = Render(mixer, 3 * clipOutputFrames);
            const std::int16_t third = out[2 * (2 * clipOutputFrames + clipOutputFrames / 2)];
            EXPECT_EQ(mixer.State(id)->finished, !loop) << clipRate << " " << loop;
            if (loop) {
                EXPECT_NEAR(third, 1000, 2) << clipRate;  // the middle of its third time through
                EXPECT_LT(mixer.State(id)->position, 80.0 / clipRate) << clipRate;
            } else {
                EXPECT_EQ(third, 0) << clipRate;
                EXPECT_DOUBLE_EQ(mixer.State(id)->position, 80.0 / clipRate) << clipRate;
            }
        }
    }
}

TEST(AudioMixer, NothingToPlayFinishesAtOnce) {
    AudioMixer mixer(8000);
    EXPECT_TRUE(mixer.State(mixer.Start({Pcm({}), 1, 8000, 0, 0}, {}))->finished);
    EXPECT_TRUE(mixer.State(mixer.Start({Pcm({1, 2}), 1, 0, 0, 0}, {}))->finished);
    EXPECT_TRUE(mixer.State(mixer.Start({nullptr, 2, 8000, 0, 0}, {}))->finished);
    EXPECT_FALSE(mixer.State(12345).has_value());
    Render(mixer, 16);  // finished voices are skipped, never read
}

}  // namespace
}  // namespace ss
