/*
 * Drives the mixer from SDL's audio callback and gives the main thread locked access to it. Open
 * sets up the device while it is still paused and then lets the callback run; from there on, voice
 * calls and the callback take turns through SDL's device lock.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

namespace ss {

class SdlAudioDevice::Lock {
  public:
    explicit Lock(const SdlAudioDevice& d) : id(d.device) { SDL_LockAudioDevice(id); }
    ~Lock() { SDL_UnlockAudioDevice(id); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    SDL_AudioDeviceID id;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    // SDL keeps this raw pointer, so the object must stay at its address until the device is
    // closed; moving the unique_ptr does not move it.
    want.userdata = d.get();
    SDL_AudioSpec have{};
    // Only the rate may differ (44.1 kHz hardware); format and channel count are converted by SDL.
    d->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d->device == 0) {
        error = SDL_GetError();
        // Balances the successful init above. The destructor sees device 0 and does not quit a
        // second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    d->rate = have.freq;
    d->mixer.SetOutputRate(have.freq);  // the callback has not run yet: the device starts paused
    SDL_PauseAudioDevice(d->device, 0);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device == 0) return;
    // Closing comes first, while the mixer the callback uses still exists.
    SDL_CloseAudioDevice(device);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int length) {
    auto* d = static_cast<SdlAudioDevice*>(self);
    // The length is in bytes and a stereo frame takes 4, so 4096 bytes are 1024 frames.
    d->mixer.Render(reinterpret_cast<std::int16_t*>(stream),
                    length / static_cast<int>(2 * sizeof(std::int16_t)));
}

VoiceId SdlAudioDevice::Start(const VoiceStart& start, const VoiceParams& params) {
    Lock lock(*this);
    return mixer.Start(start, params);
}

void SdlAudioDevice::Stop(VoiceId id) {
    Lock lock(*this);
    mixer.Stop(id);
}

void SdlAudioDevice::Set(VoiceId id, const VoiceParams& params) {
    Lock lock(*this);
    mixer.Set(id, params);
}

void SdlAudioDevice::Seek(VoiceId id, double seconds) {
    Lock lock(*this);
    mixer.Seek(id, seconds);
}

std::optional<VoiceState> SdlAudioDevice::Sync(VoiceId id, const VoiceParams& params, double) {
    // One lock spans both calls, so no callback can mix between them. The frame time is ignored
    // because Render moves the voices.
    Lock lock(*this);
    mixer.Set(id, params);
    return mixer.State(id);
}

std::uint64_t SdlAudioDevice::ConsumedFrames() const {
    Lock lock(*this);
    return mixer.ConsumedFrames();
}

}  // namespace ss
