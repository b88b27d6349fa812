#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "WavFile.h"
#include "platform/assets/AudioClip.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

/// A WAV file as a recording tool writes it (through libsndfile): a 440 Hz tone of 800 frames at 8 kHz.
fs::path Recording(const std::string& name, int format, int channels) {
    const fs::path path = fs::temp_directory_path() / ("wavfile-" + std::to_string(::getpid()) + "-" + name);
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << name << ": " << sf_strerror(nullptr);
    if (!file) return path;
    std::vector<short> frames;
    for (int i = 0; i < 800; ++i)
        for (int c = 0; c < channels; ++c)
            frames.push_back(static_cast<short>(12000 * std::sin(2 * M_PI * 440 * i / 8000.0)));
    sf_writef_short(file, frames.data(), 800);
    sf_close(file);
    return path;
}

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the content build says the game reads is what the game reads: for every encoding and channel
// count a recording tool writes, the tool's verdict and the game's decoder agree, and the game hears the
// recording's whole length.
TEST(WavFile, TheToolsVerdictOnARecordingIsTheGamesOwn) {
    const struct {
        const char* name;
        int format;
        int channels;
        bool gameReads;
    } cases[] = {
        {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, true},
        {"pcm32.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 1, true},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, true},
        {"ulaw.wav", SF_FORMAT_WAV | SF_FORMAT_ULAW, 1, true},
        {"alaw.wav", SF_FORMAT_WAV | SF_FORMAT_ALAW, 1, true},
        {"ima.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, true},
        {"msadpcm.wav", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 1, true},
        {"three.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, true},
        {"double.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, false},
        {"gsm.wav", SF_FORMAT_WAV | SF_FORMAT_GSM610, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = Recording(c.name, c.format, c.channels);
        const auto info = WavFile::ReadInfo(path);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->gameReads, c.gameReads) << info->encoding;
        EXPECT_EQ(info->channels, c.channels);
        // Block codecs (ADPCM, GSM) fill their last block with silence.
        EXPECT_GE(info->Duration(), 0.1 - 1e-9);
        EXPECT_LT(info->Duration(), 0.17);
        AudioClip clip;
        EXPECT_EQ(clip.LoadWav(Bytes(path)), c.gameReads) << info->encoding;
        if (c.gameReads) {
            EXPECT_NEAR(clip.Length(), info->Duration(), 0.01);
        }
        fs::remove(path);
    }
}

// The feedback sounds are written as 16-bit mono and read back sample for sample; a file of more
// channels or none at all gives no mono samples.
TEST(WavFile, WritesAndReadsMono16) {
    const fs::path path = fs::temp_directory_path() / ("wavfile-" + std::to_string(::getpid()) + "-mono.wav");
    const std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768};
    ASSERT_TRUE(WavFile::Write(path, samples, 22050));
    int rate = 0;
    EXPECT_EQ(WavFile::ReadMono16(path, &rate), samples);
    EXPECT_EQ(rate, 22050);
    const fs::path stereo = Recording("stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2);
    EXPECT_FALSE(WavFile::ReadMono16(stereo, &rate));
    EXPECT_FALSE(WavFile::ReadMono16(path.string() + ".missing", &rate));
    fs::remove(path);
    fs::remove(stereo);
}

}  // namespace
}  // namespace ss
