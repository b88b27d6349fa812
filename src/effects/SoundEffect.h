#pragma once
// Plays one clip on the audio source of its node; in mode Repeat each play is a one-shot sound of its
// own, so plays overlap. Busy for the clip's length.

#include "effects/Effect.h"
#include "platform/assets/AudioClip.h"

namespace ss {

class AudioSource;

class SoundEffect : public Effect {
    SS_COMPONENT(SoundEffect)
    SoundEffect();

    Handle<AudioClip> clip;

    float Duration() override;
    void Stop() override;

    /// Plays `sound` once from a temporary source at world position `where` (it goes when the sound
    /// ends). Shared by the sound kinds for mode Repeat.
    static void PlayOneShotAt(const Handle<AudioClip>& sound, Vec3 where);

  protected:
    void CheckReferences() override;
    void PlayEffect(Vec3 where) override;
    /// Plays `sound` the way this kind does: one-shot in mode Repeat, else on the node's own source at
    /// local `where`.
    void PlayClip(const Handle<AudioClip>& sound, Vec3 where);
    /// The node's source, looked up at first use and kept (never added).
    AudioSource* Source();

  private:
    Handle<AudioSource> source;
    bool sourceLooked = false;
};

}  // namespace ss
