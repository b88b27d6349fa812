#include "platform/audio/Audio.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

struct State {
    std::unique_ptr<AudioDevice> device;
    std::uint64_t generation = 1;
    std::vector<AudioSource*> sources;  // not owning: each source removes itself when destroyed
};

State& S() {
    static State state;
    return state;
}

}  // namespace

AudioDevice& Audio::Open(bool preferSdl) {
    Close();  // one output at a time: the old SDL device is closed before a new one opens
    if (preferSdl) {
        std::string error;
        if (auto sdl = SdlAudioDevice::Open(error)) {
            Log::Info("Audio: SDL output at " + std::to_string(sdl->OutputRate()) + " Hz");
            return Use(std::move(sdl));
        }
        Log::Warning("Audio: no audio device could be opened (" + error + "), using the null device");
    }
    return Use(std::make_unique<NullAudioDevice>());
}

AudioDevice& Audio::Use(std::unique_ptr<AudioDevice> device) {
    State& s = S();
    s.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    ++s.generation;
    const std::vector<AudioSource*> sources = s.sources;
    for (AudioSource* source : sources) source->Reattach();
    return *s.device;
}

void Audio::Close() {
    State& s = S();
    s.device.reset();
    ++s.generation;
}

AudioDevice& Audio::Device() {
    State& s = S();
    if (!s.device) s.device = std::make_unique<NullAudioDevice>();
    return *s.device;
}

std::uint64_t Audio::DeviceGeneration() {
    return S().generation;
}

const std::vector<AudioSource*>& Audio::Sources() {
    return S().sources;
}

void Audio::Register(AudioSource& source) {
    S().sources.push_back(&source);
}

void Audio::Unregister(AudioSource& source) {
    std::erase(S().sources, &source);
}

}  // namespace ss
