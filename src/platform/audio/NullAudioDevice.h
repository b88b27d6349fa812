#pragma once
// The device of hosts without sound output: nothing is heard, voices move on with the engine's frame
// clock (each frame adds its unscaled delta), so positions and clip ends are the same on every run.

#include "platform/audio/AudioDevice.h"

namespace ss {

class NullAudioDevice final : public AudioDevice {
  public:
    std::string_view Name() const override { return "null"; }
    int OutputRate() const override { return mixer.OutputRate(); }
    VoiceId Start(const VoiceStart& start, const VoiceParams& params) override {
        return mixer.Start(start, params);
    }
    void Stop(VoiceId id) override { mixer.Stop(id); }
    void Set(VoiceId id, const VoiceParams& params) override { mixer.Set(id, params); }
    void Seek(VoiceId id, double seconds) override { mixer.Seek(id, seconds); }
    std::optional<VoiceState> Sync(VoiceId id, const VoiceParams& params, double frameSeconds) override;
    std::uint64_t ConsumedFrames() const override { return 0; }

  private:
    AudioMixer mixer;
};

}  // namespace ss
