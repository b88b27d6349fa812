#pragma once
// A sound decoded once to PCM: interleaved signed 16-bit samples at its own rate. The samples are shared
// read-only with the mixer, so a voice that is still being mixed keeps them alive after the clip is gone.
//
// A clip opened from a file (OpenWav, or OpenOpus for Ogg Opus) knows its name, rate and channels from the
// file's headers and decodes its samples on their first use: Samples, SharedSamples, Frames or Length, which
// a source calls on the main thread when it starts playing the clip. The mixer only ever receives decoded
// samples. A file that no longer decodes then logs one error and the clip plays as silence (no frames, length
// 0). Clips are used from the main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/Asset.h"

namespace ss {

class AudioClip : public Asset {
  public:
    AudioClip() = default;
    AudioClip(std::vector<std::int16_t> samples, int frequency, int channels);

    /// Decodes a RIFF/WAVE file through SDL's reader: PCM of 8 to 32 bits, 32-bit float, A-law, mu-law,
    /// MS and IMA ADPCM, one to eight channels (more than two are folded to stereo). False, with the clip
    /// left empty, when the bytes are no such file.
    bool LoadWav(std::span<const std::uint8_t> bytes);
    /// Reads the format of the WAV file at `file` from its chunk headers and leaves the samples to be
    /// decoded on first use. False, with the clip left empty, when the file cannot be read or is no
    /// supported WAV file.
    bool OpenWav(std::filesystem::path file);

    /// Decodes an Ogg Opus file (mono or stereo) to 48 kHz, the rate Opus decodes at. False, with the
    /// clip left empty, when the bytes are no such file.
    bool LoadOpus(std::span<const std::uint8_t> bytes);
    /// Reads the stream headers of the Ogg Opus file at `file` and leaves the samples to be decoded on
    /// first use. False, with the clip left empty, when the file cannot be read or is no Ogg Opus file.
    bool OpenOpus(std::filesystem::path file);

    int Frequency() const { return frequency; }
    int Channels() const { return channels; }
    /// Sample frames (one sample per channel each).
    std::size_t Frames() const {
        return channels > 0 ? Samples().size() / static_cast<std::size_t>(channels) : 0;
    }
    /// Seconds.
    float Length() const {
        return frequency > 0 ? static_cast<float>(Frames()) / static_cast<float>(frequency) : 0;
    }
    const std::vector<std::int16_t>& Samples() const;
    /// The same samples as a shared, immutable block (never null).
    std::shared_ptr<const std::vector<std::int16_t>> SharedSamples() const;

    /// The file an opened clip decodes from; empty for a clip made from samples or bytes.
    const std::filesystem::path& File() const { return file; }
    /// False while an opened clip's samples are still in its file.
    bool IsDecoded() const { return !pending; }

  private:
    enum class Format { Wav, Opus };
    void Clear();
    void Decode() const;

    mutable std::shared_ptr<const std::vector<std::int16_t>> samples;
    mutable int frequency = 0;
    mutable int channels = 0;
    mutable bool pending = false;
    Format format = Format::Wav;
    std::filesystem::path file;
};

}  // namespace ss
