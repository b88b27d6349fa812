#pragma once
// WAV files of the content pipeline, through libsndfile: the 16-bit PCM mono clips it writes (the
// feedback sounds) and the recordings a person puts among the voice overrides, in whatever form their
// recording tool wrote.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ss {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;
    /// Whether the game's WAV reader takes this encoding (PCM of 8 to 32 bits, 32-bit float, A-law,
    /// mu-law, IMA or MS ADPCM) and channel count (one to eight).
    bool gameReads = false;
    /// The encoding as libsndfile names it ("Signed 16 bit PCM"), for messages.
    std::string encoding;
    double Duration() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

class WavFile {
  public:
    /// Writes `samples` as a 16-bit PCM mono file; false (with a message on standard error) on failure.
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

    /// The format and length of a WAV file of any encoding and channel count; none when libsndfile
    /// reads no WAV file there.
    static std::optional<WavInfo> ReadInfo(const std::string& path);

    /// A mono WAV file's samples as 16-bit, whatever its encoding; none for a file of more channels or
    /// one that does not read.
    static std::optional<std::vector<std::int16_t>> ReadMono16(const std::string& path, int* sampleRate);
};

}  // namespace ss
