#pragma once
// A sound decoded once to PCM: interleaved signed 16-bit samples at its own rate. The samples are shared
// read-only with the mixer, so a voice that is still being mixed keeps them alive after the clip is gone.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/Asset.h"

namespace ss {

class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(std::vector<std::int16_t> samples, int frequency, int channels);

    /// Decodes a RIFF/WAVE file (PCM 8, 16 or 24 bit, or 32-bit float; mono or stereo). False, with the
    /// clip left empty, when the bytes are no such file.
    bool LoadWav(std::span<const std::uint8_t> bytes);

    int Frequency() const { return frequency; }
    int Channels() const { return channels; }
    /// Sample frames (one sample per channel each).
    std::size_t Frames() const { return channels > 0 ? Samples().size() / static_cast<std::size_t>(channels) : 0; }
    /// Seconds.
    float Length() const { return frequency > 0 ? static_cast<float>(Frames()) / static_cast<float>(frequency) : 0; }
    const std::vector<std::int16_t>& Samples() const;
    /// The same samples as a shared, immutable block (never null).
    std::shared_ptr<const std::vector<std::int16_t>> SharedSamples() const;

private:
    std::shared_ptr<const std::vector<std::int16_t>> samples;
    int frequency = 0;
    int channels = 0;
};

}  // namespace ss
