/*
 * Keeps the playing voices in a list and moves them through their clips by one of two routes.
 * Render adds the voices into a float buffer through Mix, or MixFiltered for a clip at another
 * rate, and then converts the sum to 16 bits; Advance only does the arithmetic of delay and
 * position. Positions are fractional clip frames in here and seconds at the interface. A finished
 * voice stays in the list until Stop, so State can still report its end.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace ss {
namespace {

constexpr double kEndEpsilon = 1e-6;  // seconds
constexpr int kChunkFrames = 256;

}  // namespace

AudioMixer::AudioMixer(int rate) : outputRate(rate > 0 ? rate : 48000) {}

void AudioMixer::SetOutputRate(int rate) {
    outputRate = rate > 0 ? rate : 48000;
    // Filters depend on the output rate, so each voice needs a new one; positions count clip
    // frames and stay valid.
    for (Voice& v : voices) ChooseFilter(v);
}

void AudioMixer::ChooseFilter(Voice& v) const {
    v.filter.reset();
    v.weights.clear();
    if (v.frames == 0 || v.frequency <= 0 || v.frequency == outputRate) return;
    v.filter = Resampler::For(v.frequency, outputRate);
    // Sized here once, so that mixing does not allocate.
    v.weights.resize(static_cast<std::size_t>(2 * v.filter->HalfWidth()));
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (const Voice& v : voices)
        if (v.id == id) return &v;
    return nullptr;
}

VoiceId AudioMixer::Start(const VoiceStart& start, const VoiceParams& params) {
    Voice v;
    // Ids begin at 1, which leaves 0 free to mean no voice.
    v.id = ++nextId;
    v.samples = start.samples;
    v.channels = std::clamp(start.channels, 1, 2);
    v.frequency = start.frequency;
    v.frames = v.samples ? v.samples->size() / static_cast<std::size_t>(v.channels) : 0;
    v.delay = std::max(0.0, start.delay);
    v.params = params;
    v.finished = v.frames == 0 || v.frequency <= 0;
    if (!v.finished) {
        v.position = std::clamp(start.position * v.frequency, 0.0, static_cast<double>(v.frames));
        // A start at the end finishes a voice that does not loop; a looping one begins again at 0.
        if (v.position >= static_cast<double>(v.frames) && !params.loop) v.finished = true;
        if (v.position >= static_cast<double>(v.frames)) v.position = params.loop ? 0 : v.position;
    }
    ChooseFilter(v);
    voices.push_back(std::move(v));
    return voices.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    std::erase_if(voices, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::Set(VoiceId id, const VoiceParams& params) {
    if (Voice* v = Find(id)) v->params = params;
}

void AudioMixer::Seek(VoiceId id, double seconds) {
    Voice* v = Find(id);
    if (!v || v->frequency <= 0) return;
    v->position = std::clamp(seconds * v->frequency, 0.0, static_cast<double>(v->frames));
    // Worked out anew, so seeking back revives a voice that had ended but is still held.
    v->finished = v->frames == 0 || (v->position >= static_cast<double>(v->frames) && !v->params.loop);
    if (v->position >= static_cast<double>(v->frames) && v->params.loop) v->position = 0;
}

std::optional<VoiceState> AudioMixer::State(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return std::nullopt;
    return VoiceState{v->frequency > 0 ? v->position / v->frequency : 0, v->delay, v->finished};
}

void AudioMixer::Advance(VoiceId id, double seconds) {
    Voice* v = Find(id);
    if (!v || v->finished || v->params.paused || seconds <= 0) return;
    // The wait uses up time first: with 0.05 s of delay and a step of 0.08 s, the clip moves on by
    // the remaining 0.03 s.
    if (v->delay > 0) {
        const double waited = std::min(v->delay, seconds);
        v->delay -= waited;
        seconds -= waited;
        if (v->delay > kEndEpsilon) return;
        v->delay = 0;
    }
    const double end = static_cast<double>(v->frames);
    // The tolerance in clip frames, 0.048 at 48000 Hz; it absorbs the rounding of many added frame
    // steps.
    const double epsilon = kEndEpsilon * v->frequency;
    v->position += seconds * v->frequency;
    if (v->position + epsilon < end) return;
    if (v->params.loop) {
        // A step may span several loops: position 250 in a 100-frame clip becomes 50. A position
        // just short of the end, such as 99.99 at 48000 Hz, is left as it is by fmod, so the next
        // line takes it to 0.
        v->position = std::fmod(v->position, end);
        if (v->position + epsilon >= end) v->position = 0;
    } else {
        v->position = end;
        v->finished = true;
    }
}

inline bool AudioMixer::StepOn(Voice& v, double step) {
    const auto n = static_cast<double>(v.frames);
    v.position += step;
    if (v.position < n) return true;
    if (v.params.loop) {
        // Keeps the overshoot, so a loop does not drift: 100.4 in a 100-frame clip goes on at 0.4.
        v.position = std::fmod(v.position, n);
        return true;
    }
    v.position = n;
    v.finished = true;
    return false;
}

void AudioMixer::Mix(Voice& v, float* acc, int frames) const {
    if (v.finished || v.params.paused) return;
    int first = 0;
    if (v.delay > 0) {
        const double waitFrames = v.delay * outputRate;
        // At 48000 Hz a delay of 0.01 s is 480 frames: a block of 256 passes in silence and leaves
        // 224, and the next block starts the clip at its output frame 224.
        if (waitFrames >= frames) {
            v.delay -= static_cast<double>(frames) / outputRate;
            return;
        }
        first = static_cast<int>(std::lround(waitFrames));
        v.delay = 0;
    }
    if (v.filter) {
        MixFiltered(v, acc, first, frames);
        return;
    }
    const std::int16_t* s = v.samples->data();
    const std::size_t n = v.frames;
    const int ch = v.channels;
    const double step = static_cast<double>(v.frequency) / outputRate;
    // Brings 16-bit samples to the range -1 to 1, in which Render sums and clamps.
    const float gain = v.params.gain / 32768.0f;
    for (int i = first; i < frames; ++i) {
        const auto i0 = static_cast<std::size_t>(v.position);
        const auto frac = static_cast<float>(v.position - static_cast<double>(i0));
        std::size_t i1 = i0 + 1;
        // The last frame has no successor: a looping clip blends into its first frame, any other
        // holds the last, and nothing past the end is read.
        if (i1 >= n) i1 = v.params.loop ? 0 : i0;
        const float l = s[i0 * ch] + (s[i1 * ch] - s[i0 * ch]) * frac;
        const float r = ch == 2 ? s[i0 * 2 + 1] + (s[i1 * 2 + 1] - s[i0 * 2 + 1]) * frac : l;
        acc[2 * i] += l * gain;
        acc[2 * i + 1] += r * gain;
        if (!StepOn(v, step)) return;
    }
}

void AudioMixer::MixFiltered(Voice& v, float* acc, int first, int frames) const {
    const std::int16_t* s = v.samples->data();
    const auto n = static_cast<std::int64_t>(v.frames);
    const int ch = v.channels;
    const int half = v.filter->HalfWidth();
    const int taps = 2 * half;
    const double step = static_cast<double>(v.frequency) / outputRate;
    const float gain = v.params.gain / 32768.0f;
    float* w = v.weights.data();
    for (int i = first; i < frames; ++i) {
        const auto i0 = static_cast<std::int64_t>(v.position);
        v.filter->Weights(v.position - static_cast<double>(i0), w);
        // The window reaches from i0 - half + 1 to i0 + half: with a half width of 8 and i0 at
        // 100, frames 93 to 108.
        const std::int64_t start = i0 - half + 1;
        float l = 0, r = 0;
        // A window wholly inside the clip needs no check per tap.
        if (start >= 0 && start + taps <= n) {
            const std::int16_t* p = s + start * ch;
            if (ch == 2) {
                for (int j = 0; j < taps; ++j) l += w[j] * p[2 * j], r += w[j] * p[2 * j + 1];
            } else {
                for (int j = 0; j < taps; ++j) l += w[j] * p[j];
                r = l;
            }
        } else {
            // Near the ends: silence outside the clip, or its other end when it loops.
            for (int j = 0; j < taps; ++j) {
                std::int64_t k = start + j;
                if (k < 0 || k >= n) {
                    if (!v.params.loop) continue;
                    // The remainder of a negative number is negative in C++, hence the second
                    // step: -3 in 100 frames becomes 97.
                    k = ((k % n) + n) % n;
                }
                l += w[j] * s[k * ch];
                r += w[j] * s[k * ch + (ch == 2 ? 1 : 0)];
            }
        }
        acc[2 * i] += l * gain;
        acc[2 * i + 1] += r * gain;
        if (!StepOn(v, step)) return;
    }
}

void AudioMixer::Render(std::int16_t* out, int frames) {
    float acc[2 * kChunkFrames];
    for (int done = 0; done < frames;) {
        const int count = std::min(kChunkFrames, frames - done);
        std::fill(acc, acc + 2 * count, 0.0f);
        for (Voice& v : voices) Mix(v, acc, count);
        // Clamped only after all voices are summed, so a loud mix flattens at full scale instead
        // of wrapping round to the opposite sign.
        for (int i = 0; i < 2 * count; ++i)
            out[2 * done + i] =
                static_cast<std::int16_t>(std::lround(std::clamp(acc[i], -1.0f, 1.0f) * 32767.0f));
        done += count;
    }
    // Counts silent output too, so this clock runs on without voices.
    consumed += static_cast<std::uint64_t>(std::max(frames, 0));
}

}  // namespace ss
