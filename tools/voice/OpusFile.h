#pragma once
// Ogg Opus files: how the content pipeline stores speech (about a tenth of the 16-bit WAV size). The
// encoder takes any input rate; decoding gives 48 kHz, the rate Opus always decodes to, with the
// encoder's lead-in removed, so times within a clip stay what they were.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ss {

class OpusFile {
  public:
    /// Bits per second of the speech clips: speech at this rate is clear at every pitch the voices use.
    static constexpr int SPEECH_BITRATE = 20000;

    /// Encodes mono 16-bit `samples` at `sampleRate`; false (with a message on standard error) on failure.
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
                      int bitrate = SPEECH_BITRATE);

    /// Decodes a mono or stereo file to mono 16-bit samples at 48 kHz (`*sampleRate` set to 48000);
    /// none when the file is no Ogg Opus file.
    static std::optional<std::vector<std::int16_t>> ReadMono16(const std::string& path, int* sampleRate);
};

}  // namespace ss
