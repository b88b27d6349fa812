#pragma once
// Shared by the audio tests: synthetic clips and a device whose sample clock the test turns by hand.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace ss::testing {

/// A clip of `seconds` holding the constant `level` (mono) or `level` left and -`level` right (stereo).
inline AudioClip& MakeClip(const std::string& name, float seconds, int rate = 8000, int channels = 1,
                           std::int16_t level = 1000) {
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate) + 0.5f);
    std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels), level);
    if (channels == 2)
        for (std::size_t i = 1; i < samples.size(); i += 2) samples[i] = static_cast<std::int16_t>(-level);
    AudioClip& clip = AssetStore::Create<AudioClip>(std::move(samples), rate, channels);
    clip.SetName(name);
    return clip;
}

/// A sample-clocked device that mixes only when the test asks it to.
class ManualDevice final : public AudioDevice {
  public:
    explicit ManualDevice(int rate = 8000) : mixer(rate) {}
    std::string_view Name() const override { return "manual"; }
    int OutputRate() const override { return mixer.OutputRate(); }
    VoiceId Start(const VoiceStart& s, const VoiceParams& p) override { return mixer.Start(s, p); }
    void Stop(VoiceId id) override { mixer.Stop(id); }
    void Set(VoiceId id, const VoiceParams& p) override { mixer.Set(id, p); }
    void Seek(VoiceId id, double seconds) override { mixer.Seek(id, seconds); }
    std::optional<VoiceState> Sync(VoiceId id, const VoiceParams& p, double) override {
        mixer.Set(id, p);
        return mixer.State(id);
    }
    std::uint64_t ConsumedFrames() const override { return mixer.ConsumedFrames(); }

    /// Mixes `frames` and returns the largest absolute left-channel sample.
    int RenderPeak(int frames) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(2 * frames));
        mixer.Render(out.data(), frames);
        int peak = 0;
        for (std::size_t i = 0; i < out.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(out[i])));
        return peak;
    }
    std::size_t VoiceCount() const { return mixer.VoiceCount(); }

  private:
    AudioMixer mixer;
};

}  // namespace ss::testing
