#pragma once
// The SDL2 output: 48 kHz (or whatever rate the driver insists on) interleaved stereo 16-bit, mixed in
// SDL's audio callback. Voice positions follow the frames the callback has actually produced.
//
// Threads: the mixer is the only state the callback touches, and every main-thread access to it holds
// SDL's device lock, which SDL also holds around each callback. Clip samples are shared immutable blocks,
// so a voice keeps its samples alive even when the clip is destroyed while it plays.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace ss {

class SdlAudioDevice final : public AudioDevice {
  public:
    /// Opens the default output device; nullptr, with `error` saying why, when SDL has none that opens.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view Name() const override { return "sdl"; }
    int OutputRate() const override { return rate; }
    VoiceId Start(const VoiceStart& start, const VoiceParams& params) override;
    void Stop(VoiceId id) override;
    void Set(VoiceId id, const VoiceParams& params) override;
    void Seek(VoiceId id, double seconds) override;
    std::optional<VoiceState> Sync(VoiceId id, const VoiceParams& params, double frameSeconds) override;
    std::uint64_t ConsumedFrames() const override;

  private:
    SdlAudioDevice() = default;
    static void Callback(void* self, std::uint8_t* stream, int length);
    class Lock;

    std::uint32_t device = 0;  // SDL_AudioDeviceID; 0 until opened
    int rate = 48000;
    AudioMixer mixer;  // shared with the callback: only under Lock
};

}  // namespace ss
