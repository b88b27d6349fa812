#include <gtest/gtest.h>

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

TEST(AudioMixer, InterpolatesBetweenSamplesAndKeepsChannels) {
    AudioMixer mixer(8000);
    // Mono at half the output rate: every other output sample lies halfway; both channels get it.
    mixer.Start({Pcm({0, 1000, 2000}), 1, 4000, 0, 0}, {});
    const std::vector<std::int16_t> mono = Render(mixer, 4);
    EXPECT_EQ(mono, (std::vector<std::int16_t>{0, 0, 500, 500, 1000, 1000, 1500, 1500}));

    AudioMixer stereo(8000);
    stereo.Start({Pcm({100, -100, 200, -200}), 2, 8000, 0, 0}, {});
    EXPECT_EQ(Render(stereo, 2), (std::vector<std::int16_t>{100, -100, 200, -200}));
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
