#pragma once
// Where the mixed sound goes. Sources talk to the open device through voices (one per sound playing):
// they start and stop them on the main thread and, once per engine frame, hand over their settings and
// read back the position. Which clock moves the voices on is the device's business.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/audio/AudioMixer.h"

namespace ss {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    /// "sdl" or "null".
    virtual std::string_view Name() const = 0;
    /// Output frames per second (stereo).
    virtual int OutputRate() const = 0;

    virtual VoiceId Start(const VoiceStart& start, const VoiceParams& params) = 0;
    virtual void Stop(VoiceId id) = 0;
    virtual void Set(VoiceId id, const VoiceParams& params) = 0;
    virtual void Seek(VoiceId id, double seconds) = 0;
    /// Once per voice and engine frame: hands over the settings and reads back where the voice stands.
    /// A frame-clocked device first moves it on by `frameSeconds`; a sample-clocked one ignores that, its
    /// mixing moves the voices. Empty for a voice the device does not hold.
    virtual std::optional<VoiceState> Sync(VoiceId id, const VoiceParams& params, double frameSeconds) = 0;
    /// Output frames consumed since the device opened: the audio clock (0 on a frame-clocked device).
    virtual std::uint64_t ConsumedFrames() const = 0;
};

}  // namespace ss
