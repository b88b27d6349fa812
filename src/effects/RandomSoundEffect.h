#pragma once
// Plays a clip drawn at random from `randomClips`; with `nonrepeatable` each clip comes at most once in
// a cycle of draws. Busy for the length of the clip that plays.

#include <vector>

#include "effects/SoundEffect.h"

namespace ss {

class RandomSoundEffect : public SoundEffect {
    SS_COMPONENT(RandomSoundEffect)
    RandomSoundEffect();

    std::vector<Handle<AudioClip>> randomClips;
    bool nonrepeatable = false;

    /// While a play runs, the length of the clip it started; otherwise that of the clip drawn for the
    /// next play (drawn now if none is). 0 when no clip can be drawn.
    float Duration() override;
    void Stop() override;

    /// The clip the next play will take.
    const Handle<AudioClip>& NextClip() const { return nextClip; }

  protected:
    void CheckReferences() override;
    void PlayEffect(Vec3 where) override;

  private:
    Handle<AudioClip> Draw();

    Handle<AudioClip> nextClip;
    Handle<AudioClip> current;
    std::vector<int> played;
};

}  // namespace ss
