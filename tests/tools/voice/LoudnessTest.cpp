// Loudness as BS.1770 measures it, at the voices' own rates, and the levelling of a clip to one loudness
// under a peak ceiling.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Loudness.h"

namespace ss {
namespace {

std::vector<std::int16_t> Sine(double frequency, double amplitude, double seconds, int rate) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(32767.0 * amplitude *
                        std::sin(2 * 3.14159265358979 * frequency * static_cast<double>(i) / rate)));
    return out;
}

double Peak(const std::vector<std::int16_t>& samples) {
    double peak = 0;
    for (auto s : samples) peak = std::max(peak, std::abs(s / 32768.0));
    return peak;
}

TEST(Loudness, ASineReadsAsTheStandardSaysAtEveryRate) {
    // A 1 kHz sine in one channel reads 3.01 dB under its peak level in dBFS; K-weighting leaves 1 kHz
    // almost alone (+0.69 dB, which the -0.691 of the formula takes back).
    for (int rate : {16000, 22050, 48000}) {
        EXPECT_NEAR(Loudness::Integrated(Sine(1000, 0.1, 2.0, rate), rate), -23.01, 0.1) << rate;
        EXPECT_NEAR(Loudness::Integrated(Sine(1000, 0.5, 2.0, rate), rate), -9.03, 0.1) << rate;
        // 100 Hz is weighted down a little, 4 kHz up by the shelf (about +3.7 dB above 1 kHz).
        EXPECT_LT(Loudness::Integrated(Sine(100, 0.1, 2.0, rate), rate), -23.2) << rate;
        EXPECT_GT(Loudness::Integrated(Sine(4000, 0.1, 2.0, rate), rate), -20.5) << rate;
    }
    // Shorter than one block, and silence.
    EXPECT_NEAR(Loudness::Integrated(Sine(1000, 0.1, 0.2, 22050), 22050), -23.01, 0.2);
    EXPECT_EQ(Loudness::Integrated(std::vector<std::int16_t>(22050, 0), 22050), -70.0);
}

TEST(Loudness, GatingIgnoresTheSilenceAroundSpeech) {
    // A second of tone between two seconds of near-silence reads about as the tone alone (the blocks
    // that straddle its edges count, a little quieter), not as the five seconds' mean (-30 LUFS).
    std::vector<std::int16_t> clip(4 * 22050, 3);
    const auto tone = Sine(1000, 0.1, 1.0, 22050);
    clip.insert(clip.begin() + 2 * 22050, tone.begin(), tone.end());
    EXPECT_NEAR(Loudness::Integrated(clip, 22050), -23.01, 1.5);
    EXPECT_GT(Loudness::Integrated(clip, 22050), -24.5);
}

TEST(Loudness, LevellingReachesTheTargetUnderTheCeiling) {
    // A quiet tone with one loud burst: the gain it needs would push the burst past the ceiling.
    std::vector<std::int16_t> clip = Sine(500, 0.05, 1.5, 22050);
    const auto burst = Sine(700, 0.9, 0.05, 22050);
    std::copy(burst.begin(), burst.end(), clip.begin() + 11000);
    const double reached = Loudness::Level(clip, 22050, -20.0, 0.85);
    EXPECT_NEAR(reached, -20.0, 0.1);
    EXPECT_NEAR(Loudness::Integrated(clip, 22050), -20.0, 0.1);
    EXPECT_LE(Peak(clip), 0.85 + 1e-3);
    // A loud clip comes down; silence stays silent.
    std::vector<std::int16_t> loud = Sine(1000, 0.8, 1.0, 16000);
    EXPECT_NEAR(Loudness::Level(loud, 16000, -20.0, 0.85), -20.0, 0.1);
    std::vector<std::int16_t> quiet(1000, 0);
    Loudness::Level(quiet, 16000);
    EXPECT_EQ(Peak(quiet), 0.0);
}

}  // namespace
}  // namespace ss
