/*
 * Keeps one process-wide state of master volume, pause flag and a count of enabled listeners,
 * which instances raise and lower as they are enabled and disabled.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

struct State {
    float volume = 1;
    bool paused = false;
    int enabled = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

AudioListener::AudioListener() = default;

void AudioListener::RegisterType() {
    Reflection::Register<AudioListener>("AudioListener")
        .Field<bool>(
            "enabled", [](const AudioListener& l) { return l.Enabled(); },
            [](AudioListener& l, const bool& v) { l.SetEnabled(v); });
}

AudioListener::~AudioListener() {
    // A listener destroyed while still counted gives up its place here, or Hears would stay true
    // with no listener left.
    if (counted) --S().enabled;
}

float AudioListener::Volume() {
    return S().volume;
}
void AudioListener::SetVolume(float volume) {
    S().volume = std::clamp(volume, 0.0f, 1.0f);
}
bool AudioListener::Paused() {
    return S().paused;
}
void AudioListener::SetPause(bool paused) {
    S().paused = paused;
}
bool AudioListener::Hears() {
    return S().enabled > 0;
}

void AudioListener::OnEnable() {
    // The flag makes a repeated enable count once, so the counter matches the number of listeners.
    if (counted) return;
    counted = true;
    ++S().enabled;
}

void AudioListener::OnDisable() {
    if (!counted) return;
    counted = false;
    --S().enabled;
}

}  // namespace ss
