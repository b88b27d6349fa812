#pragma once
// The voices being played and their mixing into interleaved stereo 16-bit output at the device's rate.
// A clip at another rate is resampled through a band-limiting filter (Resampler), so that no image of
// it sounds above its own half rate.
// Not thread-aware: the SDL device guards it with the audio lock, the null device uses it from the main
// thread only.
//
// Two clocks move voices on: Render (the sample clock of a real device: positions follow the frames
// actually mixed) and Advance (the frame clock of the null device: one call per voice and engine frame).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/Resampler.h"

namespace ss {

using VoiceId = std::uint64_t;

/// What a voice plays and from where.
struct VoiceStart {
    std::shared_ptr<const std::vector<std::int16_t>> samples;  // interleaved PCM, shared with the clip
    int channels = 1;
    int frequency = 0;    // the clip's own rate; the mixer resamples to the output rate
    double position = 0;  // seconds into the clip
    double delay = 0;     // seconds of output before the voice starts
};

/// Settings the owner hands over every frame (and whenever they change).
struct VoiceParams {
    float gain = 1;
    bool loop = false;
    bool paused = false;  // a paused voice neither sounds nor moves on
};

/// Where a voice stands.
struct VoiceState {
    double position = 0;    // seconds into the clip
    double delay = 0;       // seconds still to wait before it starts
    bool finished = false;  // reached the end of a clip that does not loop
};

class AudioMixer {
  public:
    explicit AudioMixer(int outputRate = 48000);

    int OutputRate() const { return outputRate; }
    void SetOutputRate(int rate);

    /// A voice that finishes at once when it has nothing to play (no samples, no rate).
    VoiceId Start(const VoiceStart& start, const VoiceParams& params);
    void Stop(VoiceId id);
    void Set(VoiceId id, const VoiceParams& params);
    void Seek(VoiceId id, double seconds);
    /// Empty for a voice this mixer does not hold.
    std::optional<VoiceState> State(VoiceId id) const;
    std::size_t VoiceCount() const { return voices.size(); }

    /// Frame clock: moves one voice on by `seconds` (its delay first) without producing sound. A clip
    /// that reaches its end within a microsecond counts as ended, so frame steps that add up to its length
    /// end it in exactly that frame.
    void Advance(VoiceId id, double seconds);
    /// Sample clock: mixes `frames` stereo frames into `out` (2 × frames samples) and moves every voice on.
    void Render(std::int16_t* out, int frames);
    /// Output frames rendered so far: the audio clock of a sample-clocked device.
    std::uint64_t ConsumedFrames() const { return consumed; }

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const std::vector<std::int16_t>> samples;
        int channels = 1;
        int frequency = 0;
        std::size_t frames = 0;
        double position = 0;  // clip frames
        double delay = 0;     // seconds
        VoiceParams params;
        bool finished = false;
        std::shared_ptr<const Resampler> filter;  // none when the clip is at the output rate
        std::vector<float> weights;               // the filter's weights at the current position
    };
    void ChooseFilter(Voice& v) const;
    void MixFiltered(Voice& v, float* acc, int first, int frames) const;
    /// Moves `v` on by `step` clip frames (one output frame); false once a clip that does not loop has
    /// played to its end, which finishes it.
    static inline bool StepOn(Voice& v, double step);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Mix(Voice& v, float* acc, int frames) const;

    std::vector<Voice> voices;  // a handful at a time: a linear search is the fastest lookup
    VoiceId nextId = 0;
    std::uint64_t consumed = 0;
    int outputRate;
};

}  // namespace ss
