#pragma once
// A playable sound on a node: one clip with play, delayed play, pause, stop, loop, mute, volume and a
// read/write playback position, plus overlapping one-shot sounds.
//
// Positions are seconds of the clip and advance in unscaled time: the null device adds each frame's
// unscaled delta, the SDL device follows the samples it has mixed. Either way a source reads its state
// once at the start of each frame (the engine's input stage), so everything in a frame sees the same
// position, and a clip that ends is reported as stopped from that frame on.
//
// A clip opened from a file decodes its samples when it is first played (Play, PlayDelayed, PlayOneShot),
// here on the main thread; the mixer is handed decoded samples only.
//
// Disabling the source or deactivating its node stops it.

#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Engine;

class AudioSource : public Component {
    SS_COMPONENT(AudioSource)
    AudioSource();
    ~AudioSource() override;

    Handle<AudioClip> Clip() const { return clip; }
    /// Another clip stops the source and rewinds it.
    void SetClip(Handle<AudioClip> value);

    /// Plays the clip from the playback position (0 unless it was set while stopped), or from the start
    /// when it is already playing. Nothing happens without a clip.
    void Play();
    /// Plays after `seconds` of unscaled time; the source counts as playing while it waits.
    void PlayDelayed(float seconds);
    /// Stops the clip and the one-shot sounds and rewinds.
    void Stop();
    /// Holds the clip where it stands; it no longer counts as playing until UnPause.
    void Pause();
    void UnPause();
    /// Plays `sound` once beside the clip, scaled by `volumeScale` (0 to 1); sounds may overlap. Stop
    /// ends them; they do not count as playing.
    void PlayOneShot(Handle<AudioClip> sound, float volumeScale = 1);

    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    /// True from the frame in which the clip played to its end (no longer playing, the clip still set)
    /// until the next Play, Stop or clip change: a reader can tell a clip that ended from one stopped.
    bool PlayedToEnd() const { return playedToEnd; }
    /// Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(position); }
    /// Clamped to the clip's length; ignored without a clip.
    void SetPlaybackTime(float seconds);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    /// The volume the clip is heard at: 0 when muted, else the volume times the listener's master volume.
    float HeardVolume() const;
    /// Whether the source plays its clip by itself when it is enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    std::size_t OneShotCount() const { return oneShots.size(); }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Audio;
    void FrameSync();
    /// The device was replaced: the clip carries on from where it stood on the new one.
    void Reattach();
    void StartVoice(double delay);
    void PushParams();
    void StopVoices();
    VoiceParams Params(float gainScale, bool loops) const;
    bool VoicesLive() const;
    void DropStaleVoices();

    Handle<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    bool playing = false;  // started (or waiting out its delay) and not yet ended or stopped
    bool paused = false;
    bool playedToEnd = false;  // the clip ended by itself (see PlayedToEnd)
    double position = 0;       // seconds into the clip, as of the last sync
    double delay = 0;          // seconds still to wait before the clip starts

    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1;
    };
    VoiceId voice = 0;  // the clip's voice on the device of `generation`; 0 when none
    std::vector<OneShot> oneShots;
    std::uint64_t generation = 0;
    Engine* engine = nullptr;  // not owning: the engine whose frames drive this source (it outlives it)
};

}  // namespace ss
