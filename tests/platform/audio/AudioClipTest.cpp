/*
 * Checks that AudioClip turns WAV and Ogg Opus data into 16-bit samples, whichever way the data
 * comes in. The helpers put WAV files together byte by byte, so that a test can set each header
 * field, also to values no decoder should accept. LoadWav and LoadOpus take bytes, while OpenWav
 * and OpenOpus take a file, read its headers and leave the samples for the first call that needs
 * them. Tests of opened clips must therefore look at IsDecoded before they call Samples.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"

namespace ss {
namespace {

// Low byte first, as WAV wants it: 0x2710 (10000) becomes 0x10, 0x27.
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so 0x12345678 is stored as 78 56 34 12.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, static_cast<std::uint16_t>(v));
    Put16(b, static_cast<std::uint16_t>(v >> 16));
}

// Writes the plain 44-byte header and then the data. Nothing is checked, so impossible formats can
// be built too. Other tests rely on its fixed positions: the format chunk starts at byte 12 and
// the data size stands at byte 40.
std::vector<std::uint8_t> Wav(int format, int channels, int rate, int bits,
                              const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b;
    for (char c : std::string("RIFF")) b.push_back(static_cast<std::uint8_t>(c));
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    Put32(b, static_cast<std::uint32_t>(36 + data.size()));
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, 16);
    Put16(b, static_cast<std::uint16_t>(format));
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    // Bytes in one frame: 2 channels of 16 bits give 4.
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(bits));
    for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

/// A WAV file whose format chunk carries `extra` after the 16 common bytes (cbSize, then the codec's own
/// fields), as ADPCM files have.
std::vector<std::uint8_t> WavWithExtra(int format, int channels, int rate, int bits, int blockAlign,
                                       const std::vector<std::uint8_t>& extra,
                                       const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b;
    for (char c : std::string("RIFF")) b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, static_cast<std::uint32_t>(36 + extra.size() + data.size()));
    for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, static_cast<std::uint32_t>(16 + extra.size()));
    Put16(b, static_cast<std::uint16_t>(format));
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * blockAlign));
    // Passed in by the caller, as it does not follow from the bit depth here: an ADPCM block packs
    // a small header and many 4-bit codes, 8 bytes in the files below.
    Put16(b, static_cast<std::uint16_t>(blockAlign));
    Put16(b, static_cast<std::uint16_t>(bits));
    b.insert(b.end(), extra.begin(), extra.end());
    for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
    Put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Negative values wrap to two's complement in the cast: -256 becomes 0xFF00 and is stored as 00
// FF.
std::vector<std::uint8_t> Le16(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) Put16(out, static_cast<std::uint16_t>(v));
    return out;
}

/// One IMA ADPCM block of a mono file: first sample 1000, step index 0, four bytes of zero codes, which
/// keep the sample where it is: nine samples of 1000.
std::vector<std::uint8_t> ImaAdpcm() {
    // The extra fields are 2 (bytes that follow) and 9 (samples in a block). The block holds the
    // start sample 0x03E8 = 1000, the step index, a reserved byte and 4 bytes of codes; two codes
    // to a byte give 1 + 8 = 9 samples.
    return WavWithExtra(0x11, 1, 8000, 4, 8, Le16({2, 9}), {0xE8, 0x03, 0, 0, 0, 0, 0, 0});
}

/// One MS ADPCM block of a mono file with the standard coefficient table: predictor 0 (the last sample),
/// both start samples 1000, one byte of zero codes: four samples of 1000.
std::vector<std::uint8_t> MsAdpcm() {
    // 32 bytes follow the size field: 2 for the samples in a block (4), 2 for the number of
    // coefficient pairs (7), and 7 * 4 = 28 for the pairs.
    std::vector<std::uint8_t> extra = Le16({32, 4, 7});
    const std::vector<std::uint8_t> coefficients =
        Le16({256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232});
    extra.insert(extra.end(), coefficients.begin(), coefficients.end());
    // The block is the predictor (0), the step 16, two start samples and one byte with two codes:
    // 1 + 2 + 2 + 2 + 1 = 8 bytes and 2 + 2 = 4 samples. Pair 0 is (256, 0), so each prediction is
    // 1000 * 256 / 256 = 1000.
    return WavWithExtra(2, 1, 8000, 4, 8, extra, {0, 16, 0, 0xE8, 0x03, 0xE8, 0x03, 0});
}

// Copies the floats in the machine's own byte order, which is the order WAV needs only on a
// little-endian machine.
std::vector<std::uint8_t> Floats(const std::vector<float>& values) {
    std::vector<std::uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), values.data(), out.size());
    return out;
}

TEST(AudioClip, DecodesEachSampleFormatToPcm16) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        std::vector<std::int16_t> samples;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 8-bit samples are unsigned with silence at 128. From 24 bits the upper 16 are kept: 0x2710FF
    // gives 0x2710 = 10000. The float and 32-bit results fit a scale of 32767 with the fraction
    // dropped: 0.5 gives 16383.5 and so 16383, and 0x27100000 gives 10000 / 32768 * 32767 = 9999.7
    // and so 9999.
    const std::vector<Case> cases{
        {"8 bit", Wav(1, 1, 8000, 8, {0, 128, 255}), {-32768, 0, 32511}},
        {"16 bit stereo", Wav(1, 2, 44100, 16, {0x10, 0x27, 0xF0, 0xD8}), {10000, -10000}},
        {"24 bit", Wav(1, 1, 48000, 24, {0xFF, 0x10, 0x27}), {10000}},
        {"32 bit", Wav(1, 1, 48000, 32, {0x00, 0x00, 0x10, 0x27}), {9999}},
        {"float, clamped, NaN silent", Wav(3, 1, 22050, 32, Floats({0.5f, -2.0f, nan})), {16383, -32768, 0}},
        {"mu-law", Wav(7, 1, 8000, 8, {0xFF, 0x00, 0x80}), {0, -32124, 32124}},
        {"A-law", Wav(6, 1, 8000, 8, {0xD5, 0x55, 0xAA}), {8, -8, 32256}},
        {"IMA ADPCM", ImaAdpcm(), std::vector<std::int16_t>(9, 1000)},
        {"MS ADPCM", MsAdpcm(), std::vector<std::int16_t>(4, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClip clip;
        ASSERT_TRUE(clip.LoadWav(c.file));
        // Adds true as 1 for the one stereo case. The std::string makes this compare the text; two
        // char pointers would compare addresses.
        EXPECT_EQ(clip.Channels(), 1 + (c.name == std::string("16 bit stereo")));
        EXPECT_EQ(clip.Samples(), c.samples);
        EXPECT_EQ(clip.SharedSamples()->size(), c.samples.size());
    }
}

// A recorder's three channels (2.1) or six (5.1) are folded to stereo: every frame kept, both sides
// heard.
TEST(AudioClip, MoreThanTwoChannelsAreFoldedToStereo) {
    // Four frames of 3 or 6 samples must come out as four frames of 2, so the frame count has to
    // be taken per channel and not from the total.
    for (int channels : {3, 6}) {
        SCOPED_TRACE(channels);
        std::vector<std::uint8_t> frames;
        for (int frame = 0; frame < 4; ++frame)
            for (int c = 0; c < channels; ++c) Put16(frames, static_cast<std::uint16_t>(8000));
        AudioClip clip;
        ASSERT_TRUE(clip.LoadWav(Wav(1, channels, 8000, 16, frames)));
        EXPECT_EQ(clip.Channels(), 2);
        ASSERT_EQ(clip.Frames(), 4u);
        // Every input channel is at 8000. A side that got no channel mixed in would be at 0, and
        // the loose bound leaves the mixing weights open.
        for (std::int16_t sample : clip.Samples()) EXPECT_GT(sample, 2000);
    }
}

TEST(AudioClip, RejectsWhatIsNoSupportedWaveAndStaysEmpty) {
    // 18 bytes are one complete frame of nine 16-bit channels, and 8 bytes one complete 64-bit
    // float, so these files are refused for their format and not for data cut short.
    const std::vector<std::vector<std::uint8_t>> files{
        {},
        Wav(1, 9, 8000, 16, std::vector<std::uint8_t>(18)),  // nine channels
        Wav(1, 1, 0, 16, {0, 0}),                            // no rate
        Wav(2, 1, 8000, 4, {0, 0}),                          // ADPCM without its coefficients
        Wav(0x55, 1, 8000, 0, {0, 0}),                       // MPEG audio
        Wav(3, 1, 8000, 64, std::vector<std::uint8_t>(8)),
    };
    for (const auto& file : files) {
        // Starts with two samples in it: a failed load must also drop what the clip held before.
        AudioClip clip(std::vector<std::int16_t>{1, 2}, 8000, 1);
        EXPECT_FALSE(clip.LoadWav(file));
        EXPECT_TRUE(clip.Samples().empty());
        EXPECT_EQ(clip.Frames(), 0u);
        EXPECT_EQ(clip.Length(), 0);
    }
}

// A clip opened from a file reads only the headers, yet ends up exactly as one decoded from the bytes.
TEST(AudioClip, OpenedFileDecodesOnFirstUseLikeTheBytes) {
    std::vector<std::uint8_t> padded = Wav(1, 1, 8000, 16, {1, 0, 2, 0, 3, 0});
    const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Byte 12 is right after "WAVE". The chunk states 3 bytes but takes up 4 with its padding
    // byte; a reader that skipped only 3 would look for the format chunk one byte too early.
    padded.insert(padded.begin() + 12, list.begin(), list.end());  // odd chunk before the format
    std::vector<std::uint8_t> overlong = Wav(1, 2, 44100, 16, {0x10, 0x27, 0xF0, 0xD8, 1, 0, 2, 0});
    // The low byte of the data size goes from 8 to 255, though only 8 bytes are there. Both ways
    // of loading have to treat this alike.
    overlong[40] = 0xFF;  // data size beyond the end of the file
    const std::vector<std::vector<std::uint8_t>> files{
        Wav(1, 1, 16000, 16, {0x10, 0x27}),
        padded,
        overlong,
        Wav(3, 1, 22050, 32, Floats({0.5f})),
        Wav(1, 3, 8000, 16, {0, 0, 0, 0, 0, 0}),
        ImaAdpcm(),
        {'R', 'I', 'F', 'F'},
    };
    // The process id keeps test runs going on at the same time from writing to the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("clip-" + std::to_string(::getpid()) + ".wav");
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        {
            // The stream is a temporary that closes at the end of the statement, so the whole file
            // is on disk before OpenWav reads it.
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(files[i].data()),
                       static_cast<std::streamsize>(files[i].size()));
        }
        AudioClip bytes, opened;
        const bool valid = bytes.LoadWav(files[i]);
        ASSERT_EQ(opened.OpenWav(file), valid);
        // A clip that failed to open counts as decoded, since there is nothing left to read. This
        // check has to stand before Samples, which decodes.
        EXPECT_EQ(opened.IsDecoded(), !valid);
        EXPECT_EQ(opened.Frequency(), bytes.Frequency());
        EXPECT_EQ(opened.Channels(), bytes.Channels());
        // The first use of the samples: this call decodes the opened clip and compares it with the
        // one made from bytes.
        EXPECT_EQ(opened.Samples(), bytes.Samples());
        EXPECT_TRUE(opened.IsDecoded());
    }
    std::filesystem::remove(file);
}

// The built voice: a spoken number from the content build, stored as Ogg Opus.
TEST(AudioClip, OpusClipReadsItsHeaderAtOpenAndDecodesOnFirstUse) {
    const std::filesystem::path built =
        std::filesystem::path(STARSUMS_BUILD_RESOURCES) / "Numbers" / "7.opus";
    ASSERT_TRUE(std::filesystem::exists(built));
    const auto bytes = Resources::ReadFile(built);
    ASSERT_TRUE(bytes);

    AudioClip opened, whole;
    ASSERT_TRUE(opened.OpenOpus(built));
    EXPECT_FALSE(opened.IsDecoded());
    EXPECT_EQ(opened.Frequency(), 48000);
    EXPECT_EQ(opened.Channels(), 1);
    ASSERT_TRUE(whole.LoadOpus(*bytes));
    // Decodes the opened clip here; the checks above had to do with its header alone.
    EXPECT_EQ(opened.Samples(), whole.Samples());
    EXPECT_TRUE(opened.IsDecoded());
    // A spoken number: longer than a fifth of a second, shorter than two seconds, and not silent.
    EXPECT_GT(whole.Length(), 0.2f);
    EXPECT_LT(whole.Length(), 2.0f);
    int peak = 0;
    for (std::int16_t v : whole.Samples()) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // About a quarter of full scale, enough to rule out silence or faint noise.
    EXPECT_GT(peak, 8000);

    // A WAV file is no Opus file, and a damaged Opus file is refused or plays as silence.
    AudioClip wrong;
    EXPECT_FALSE(wrong.LoadOpus(Wav(1, 1, 8000, 16, {0, 0})));
    EXPECT_EQ(wrong.Frames(), 0u);
    const std::filesystem::path cut =
        std::filesystem::temp_directory_path() / ("clip-" + std::to_string(::getpid()) + ".opus");
    // Keeps the first half of the file and flips bits in the second half of that. Of 8000 bytes,
    // 4000 stay and 2000 to 3999 are changed, so the start with the headers is intact and the
    // damage lies in the sound data.
    std::vector<std::uint8_t> damaged(bytes->begin(),
                                      bytes->begin() + static_cast<std::ptrdiff_t>(bytes->size() / 2));
    for (std::size_t i = damaged.size() / 2; i < damaged.size(); ++i) damaged[i] ^= 0x5A;
    std::ofstream(cut, std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    AudioClip broken;
    // Both outcomes are allowed. If the clip opens, decoding must come to an end without yielding
    // more samples than the undamaged file.
    if (broken.OpenOpus(cut)) {
        EXPECT_LE(broken.Samples().size(), whole.Samples().size());
    }
    std::filesystem::remove(cut);
    AudioClip header;
    // A missing file is reported by the return value, just like one with the wrong contents.
    EXPECT_FALSE(header.OpenOpus(std::filesystem::temp_directory_path() / "no-such-clip.opus"));
}

}  // namespace
}  // namespace ss
