#pragma once
// 16-bit PCM mono WAV files: the format of every clip the content pipeline writes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ss {

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::uint64_t frames = 0;
    double Duration() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

class WavFile {
  public:
    /// Writes `samples` as a 16-bit PCM mono file; false (with a message on standard error) on failure.
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

    /// Reads the format and length of a PCM WAV file of any channel count and sample size; none when the
    /// bytes are not a PCM WAV file.
    static std::optional<WavInfo> ReadInfo(const std::string& path);
    static std::optional<WavInfo> ParseInfo(const std::uint8_t* data, std::size_t size);

    /// Reads a 16-bit PCM mono file's samples; none for any other format.
    static std::optional<std::vector<std::int16_t>> ReadMono16(const std::string& path, int* sampleRate);
};

}  // namespace ss
