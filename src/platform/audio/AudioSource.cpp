/*
 * Runs one voice for the clip and any number of one-shot voices on the current audio device, and
 * mirrors the clip voice's state in its own fields. Control calls change the fields and pass gain,
 * loop and pause on at once; FrameSync, hooked to the engine's input stage in Awake, reads
 * position, delay and end back. Voice ids hold only for the device generation they were started
 * on, so that is compared before ids are used.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

float Unit(float v) {
    // Clamping would let NaN through, since its comparisons with NaN are false.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

void RegisterFields() {
    Reflection::Register<AudioSource>("AudioSource")
        .Field<std::string>(
            "clip", [](const AudioSource& s) { return s.Clip() ? s.Clip()->Name() : std::string(); }, nullptr)
        .Field<bool>(
            "playing", [](const AudioSource& s) { return s.IsPlaying(); }, nullptr)
        .Field<float>(
            "time", [](const AudioSource& s) { return s.PlaybackTime(); },
            [](AudioSource& s, const float& v) { s.SetPlaybackTime(v); })
        .Field<bool>(
            "mute", [](const AudioSource& s) { return s.Mute(); },
            [](AudioSource& s, const bool& v) { s.SetMute(v); })
        .Field<float>(
            "volume", [](const AudioSource& s) { return s.Volume(); },
            [](AudioSource& s, const float& v) { s.SetVolume(v); })
        .Field<float>(
            "heardVolume", [](const AudioSource& s) { return s.HeardVolume(); }, nullptr)
        .Field<bool>(
            "loop", [](const AudioSource& s) { return s.Loop(); },
            [](AudioSource& s, const bool& v) { s.SetLoop(v); })
        .Method("Play", [](AudioSource& s) { s.Play(); })
        .Method("Stop", [](AudioSource& s) { s.Stop(); })
        .Method("Pause", [](AudioSource& s) { s.Pause(); })
        .Method("UnPause", [](AudioSource& s) { s.UnPause(); });
}

/// What the mixer gets for a clip. The samples are taken first: a clip opened from a file decodes them
/// here, on the main thread, and only then are its rate and channels final.
VoiceStart StartOf(const AudioClip& clip, double position, double delay) {
    VoiceStart start;
    start.samples = clip.SharedSamples();
    start.channels = clip.Channels();
    start.frequency = clip.Frequency();
    start.position = position;
    start.delay = delay;
    return start;
}

}  // namespace

AudioSource::AudioSource() {
    Audio::Register(*this);
}

void AudioSource::RegisterType() {
    RegisterFields();
}

AudioSource::~AudioSource() {
    StopVoices();
    Audio::Unregister(*this);
}

// --- lifecycle ---

void AudioSource::Awake() {
    engine = Engine::Current();
    if (engine) engine->InputStage.Add(this, &AudioSource::FrameSync);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Uses the engine remembered in Awake, so the hook comes off the same stage it was added to.
    if (engine) engine->InputStage.Remove(this, &AudioSource::FrameSync);
    engine = nullptr;
    StopVoices();
}

// --- playback ---

void AudioSource::SetClip(Handle<AudioClip> value) {
    // Setting the same clip again leaves its playback undisturbed.
    if (value == clip) return;
    Stop();
    clip = value;
}

void AudioSource::Play() {
    // After SetPlaybackTime(2) on a stopped source, Play starts at 2 s; a second Play while it
    // sounds starts at 0.
    if (playing || paused) position = 0;
    StartVoice(0);
}

void AudioSource::PlayDelayed(float seconds) {
    if (playing || paused) position = 0;
    StartVoice(std::isnan(seconds) ? 0.0 : std::max(0.0, static_cast<double>(seconds)));
}

void AudioSource::StartVoice(double wait) {
    // Must come before the Stop below: an id from a replaced device could name another source's
    // voice on the new one, as a mixer counts its ids from 1.
    DropStaleVoices();
    if (voice != 0) Audio::Device().Stop(voice);
    voice = 0;
    playing = false;
    // Cleared before Params reads it, or a source restarted out of a pause would get a held voice.
    paused = false;
    playedToEnd = false;
    delay = 0;
    AudioClip* c = clip.Get();
    if (!c) return;
    voice = Audio::Device().Start(StartOf(*c, position, wait), Params(1, loop));
    playing = true;
    delay = wait;
}

void AudioSource::Stop() {
    StopVoices();
    playing = false;
    playedToEnd = false;
    paused = false;
    position = 0;
    delay = 0;
}

void AudioSource::Pause() {
    if (!playing || paused) return;
    // playing stays true underneath, so that UnPause can resume; a delay still running is held as
    // well.
    paused = true;
    PushParams();
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    PushParams();
}

void AudioSource::PlayOneShot(Handle<AudioClip> sound, float volumeScale) {
    AudioClip* c = sound.Get();
    if (!c) return;
    // Reattach rather than DropStaleVoices, because the clip must move to the new device too: once
    // the generation is updated, FrameSync no longer sees a reason to restart it.
    if (!VoicesLive()) Reattach();
    const float scale = Unit(volumeScale);
    const VoiceId id = Audio::Device().Start(StartOf(*c, 0, 0), Params(scale, false));
    oneShots.push_back({id, scale});
}

// --- settings ---

void AudioSource::SetPlaybackTime(float seconds) {
    AudioClip* c = clip.Get();
    if (!c || std::isnan(seconds)) return;
    position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(c->Length()));
    // The voice has to move as well, or the next sync would overwrite the new position with the
    // old one.
    if (voice != 0 && VoicesLive()) Audio::Device().Seek(voice, position);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    PushParams();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    PushParams();
}

void AudioSource::SetVolume(float value) {
    volume = Unit(value);
    PushParams();
}

float AudioSource::HeardVolume() const {
    return mute ? 0.0f : volume * AudioListener::Volume();
}

// --- device side ---

VoiceParams AudioSource::Params(float gainScale, bool loops) const {
    // Being unheard only sets the gain to 0 and the voice plays on, while being held stops its
    // movement. With volume 0.5, scale 0.5 and master volume 0.8 the gain is 0.2.
    const bool heard = !mute && AudioListener::Hears();
    const bool held = paused || AudioListener::Paused() || Application::IsPaused();
    return {heard ? volume * gainScale * AudioListener::Volume() : 0.0f, loops, held};
}

bool AudioSource::VoicesLive() const {
    return generation == Audio::DeviceGeneration();
}

void AudioSource::DropStaleVoices() {
    if (VoicesLive()) return;
    // Whatever this source had on a replaced device went with it.
    voice = 0;
    oneShots.clear();
    generation = Audio::DeviceGeneration();
}

void AudioSource::PushParams() {
    // Nothing is lost by returning: Reattach starts the clip with the settings of that moment.
    if (!VoicesLive()) return;
    AudioDevice& device = Audio::Device();
    if (voice != 0) device.Set(voice, Params(1, loop));
    for (const OneShot& o : oneShots) device.Set(o.voice, Params(o.volumeScale, false));
}

void AudioSource::StopVoices() {
    if (VoicesLive() && (voice != 0 || !oneShots.empty())) {
        AudioDevice& device = Audio::Device();
        if (voice != 0) device.Stop(voice);
        for (const OneShot& o : oneShots) device.Stop(o.voice);
    }
    voice = 0;
    oneShots.clear();
}

void AudioSource::Reattach() {
    // One-shots are dropped, as no position is kept for them; only the clip can resume, from its
    // last synced position and remaining delay.
    oneShots.clear();
    voice = 0;
    generation = Audio::DeviceGeneration();
    if (!playing && !paused) return;
    AudioClip* c = clip.Get();
    if (!c) {
        Stop();
        return;
    }
    voice = Audio::Device().Start(StartOf(*c, position, delay), Params(1, loop));
}

void AudioSource::FrameSync() {
    if (!IsActiveAndEnabled()) return;
    if (!VoicesLive()) Reattach();
    if (voice == 0 && oneShots.empty()) return;
    AudioDevice& device = Audio::Device();
    const double frame = Time::UnscaledDelta();
    if (voice != 0) {
        // Settings go along every frame because changes to the listener's volume or pause, or to
        // the application's pause, are not pushed to sources when they happen.
        const std::optional<VoiceState> state = device.Sync(voice, Params(1, loop), frame);
        if (!state || state->finished) {
            // The mixer does not remove a finished voice by itself.
            device.Stop(voice);
            voice = 0;
            // A voice the device no longer holds gives no state; the source then stops without
            // counting as played to the end.
            playedToEnd = state.has_value();
            playing = false;
            paused = false;
            position = 0;
            delay = 0;
        } else {
            position = state->position;
            delay = state->delay;
        }
    }
    // The predicate runs once per one-shot, which matters because Sync moves a voice on when the
    // device follows the frame clock.
    std::erase_if(oneShots, [&](const OneShot& o) {
        const std::optional<VoiceState> state = device.Sync(o.voice, Params(o.volumeScale, false), frame);
        if (state && !state->finished) return false;
        device.Stop(o.voice);
        return true;
    });
}

}  // namespace ss
