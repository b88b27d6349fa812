#pragma once
// A task's sound: five clip slots played in order (phrase 1, x1, phrase 2, x2, phrase 3) and the karaoke
// timing files of the three phrases. The clips and texts belong to the resource system; slots hold
// handles that read empty once a resource is unloaded.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Handle.h"

namespace ss {

class TaskAudio {
  public:
    using Clips = std::vector<Handle<AudioClip>>;
    using Timings = std::vector<Handle<TextAsset>>;

    static constexpr int32_t MAX_CLIPS_COUNT = 5;
    static constexpr int32_t X1_CLIP_NUMBER = 1;
    static constexpr int32_t X2_CLIP_NUMBER = 3;
    static constexpr int32_t TIMINGS_COUNT = 3;
    static constexpr std::string_view NUMBERS_CLIPS_PATH = "Numbers/";

    /// Five empty clip slots, three empty timing slots.
    TaskAudio();
    /// The clip array becomes exactly `clips`.
    explicit TaskAudio(Clips clips);
    /// The three phrases in slots 0, 2 and 4.
    TaskAudio(Handle<AudioClip> c1, Handle<AudioClip> c2, Handle<AudioClip> c3);

    const Clips& AudioData() const { return audioData; }
    void SetAudioData(const Clips& clips) { audioData = clips; }
    const Timings& GetTimingsData() const { return timingData; }
    Timings& GetTimingsData() { return timingData; }

    /// Puts the spoken numbers, loaded through the application's resource loader, into slots 1 and 3;
    /// when either is missing both slots keep what they held and an error is logged.
    void Init(int32_t x1, int32_t x2);

  private:
    Clips audioData;
    Timings timingData;
};

}  // namespace ss
