#include "platform/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/WorkerThreads.h"

namespace ss {
namespace {

// A device being opened on its own thread. An SDL thread, so that what SDL keeps per thread (its error
// text) is freed when the thread ends.
struct PendingOpen {
    std::unique_ptr<SdlAudioDevice> device;
    std::string error;
    std::atomic<bool> done{false};
    SDL_Thread* thread = nullptr;

    static int Run(void* self) {
        auto* o = static_cast<PendingOpen*>(self);
        o->device = SdlAudioDevice::Open(o->error);
        o->done = true;
        return 0;
    }
};

struct State {
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<PendingOpen> opening;  // a background open not taken up yet
    std::uint64_t generation = 1;
    std::vector<AudioSource*> sources;  // not owning: each source removes itself when destroyed
};

State& S() {
    static State state;
    return state;
}

/// The finished background open, waited for; nothing when none was started.
std::unique_ptr<PendingOpen> TakeOpening() {
    std::unique_ptr<PendingOpen> o = std::move(S().opening);
    if (!o) return nullptr;
    if (o->thread) {
        SDL_WaitThread(o->thread, nullptr);
    } else {
        o->error = "no thread for opening it";
    }
    return o;
}

/// The SDL device that opened, or, with one warning saying why there is none, the null device.
std::unique_ptr<AudioDevice> OpenedOrNull(std::unique_ptr<SdlAudioDevice> sdl, const std::string& error) {
    if (sdl) {
        Log::Info("Audio: SDL output at " + std::to_string(sdl->OutputRate()) + " Hz");
        return sdl;
    }
    Log::Warning("Audio: no audio device could be opened (" + error + "), using the null device");
    return std::make_unique<NullAudioDevice>();
}

}  // namespace

AudioDevice& Audio::Open(bool preferSdl) {
    Close();  // one output at a time: the old SDL device is closed before a new one opens
    if (!preferSdl) return Use(std::make_unique<NullAudioDevice>());
    std::string error;
    std::unique_ptr<SdlAudioDevice> sdl = SdlAudioDevice::Open(error);
    return Use(OpenedOrNull(std::move(sdl), error));
}

void Audio::OpenInBackground() {
    if (!kWorkerThreads) {
        Open(true);
        return;
    }
    Close();
    Use(std::make_unique<NullAudioDevice>());
    // The thread only opens the device; nothing is shared until FinishOpening takes the result.
    auto o = std::make_unique<PendingOpen>();
    o->thread = SDL_CreateThread(&PendingOpen::Run, "audio open", o.get());
    if (!o->thread) o->done = true;
    S().opening = std::move(o);
}

bool Audio::FinishOpening(bool wait) {
    State& s = S();
    if (!s.opening || (!wait && !s.opening->done)) return false;
    std::unique_ptr<PendingOpen> opened = TakeOpening();
    Use(OpenedOrNull(std::move(opened->device), opened->error));
    return true;
}

bool Audio::Opening() {
    return S().opening != nullptr;
}

AudioDevice& Audio::Use(std::unique_ptr<AudioDevice> device) {
    State& s = S();
    TakeOpening();  // the chosen device wins over one still being opened
    s.device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    ++s.generation;
    const std::vector<AudioSource*> sources = s.sources;
    for (AudioSource* source : sources) source->Reattach();
    return *s.device;
}

void Audio::Close() {
    State& s = S();
    TakeOpening();  // a device opened meanwhile closes with it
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
