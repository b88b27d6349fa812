#pragma once
// Speaks a task: plays its clips one after another through the audio source of this node, announcing
// each clip as it starts; plays the short correct and incorrect sounds; and holds game time while the
// application is paused.
//
// ClipStartPlaying carries the slot of the clip that starts, or -1 when the sequence is restarted or a
// feedback sound interrupts it.

#include <optional>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace ss {

class SoundController : public Component {
    SS_COMPONENT(SoundController)
    using Clips = std::vector<Handle<AudioClip>>;

    SoundController();

    /// Play(delay, sequence) with the `delay` field.
    void Play(std::optional<Clips> sequence);
    /// Given a sequence, `clips` becomes a copy of it. After `delay` seconds of scaled time, when the given
    /// sequence was not empty and no sequence is playing, the playing starts; it reads `clips` as it goes.
    void Play(float delay, std::optional<Clips> sequence);
    /// Ends the sequence (the source keeps playing), plays `clip` and raises ClipStartPlaying with -1.
    void PlayAudioClip(Handle<AudioClip> clip);
    void PlayCorrect();
    void PlayIncorrect();
    /// Raises -1, stops the source and the sequence, then plays `clips` again after `delay`.
    void RestartSound();
    /// Ends the sequence; the clip that plays goes on to its end.
    void StopPlayingProcess();
    /// Ends the sequence and stops the source. Does nothing when no sequence plays, so a feedback sound
    /// plays on.
    void StopTask();
    /// Toggles the source's mute; a listener is enabled exactly while the source is not muted.
    void MuteSound();
    /// Forgets the sequence.
    void Reset();
    /// The audio source of this node, or nullptr.
    AudioSource* audio();

    // Set by the scene builder.
    Handle<AudioClip> correctAnswer;
    Handle<AudioClip> incorrectAnswer;
    float delay = 1;  // seconds of scaled time
    Handle<AudioListener> listener;

    std::optional<Clips> clips;
    Event<int> ClipStartPlaying;

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    Routine PlayingRoutine();
    void StopRoutineAndForget();

    Handle<AudioSource> mySource;
    RoutineId playingRoutine = 0;  // 0 when no sequence plays
    float _pauseTimeScale = 0;
    bool _isAppPaused = false;
};

}  // namespace ss
