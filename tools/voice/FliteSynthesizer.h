#pragma once
// Text to speech with word times, through Flite's US English female voice.
//
// Not thread-safe: Flite keeps process-wide state, so the tool runs one synthesiser per worker process.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PhraseAligner.h"

struct cst_voice_struct;

namespace ss {

struct Speech {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;
    /// The blank-separated tokens of the text, timed within `samples`, in seconds.
    std::vector<SpokenToken> tokens;
    double Duration() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

struct SpeechSettings {
    /// Above 1 speaks slower than Flite's adult pace.
    double durationStretch = 1.15;
    /// Silence kept before the first word and added after the last one, in seconds.
    double leadSilence = 0.05;
    double tailSilence = 0.15;
    /// Peak level the speech is scaled to, as a fraction of full scale; below 0.9 because the
    /// compressed clip overshoots the original peak by a few per cent.
    double peakLevel = 0.8;
};

class FliteSynthesizer {
  public:
    explicit FliteSynthesizer(SpeechSettings settings);
    ~FliteSynthesizer();
    FliteSynthesizer(const FliteSynthesizer&) = delete;
    FliteSynthesizer& operator=(const FliteSynthesizer&) = delete;

    /// Speaks `text` (plain words, no digits needed); none with a message in `error` when the voice
    /// gives no audio or its tokens cannot be matched to the text's blank-separated words.
    std::optional<Speech> Speak(const std::string& text, std::string& error);

    /// A clip of `seconds` of silence at the voice's rate.
    Speech Silence(double seconds) const;

  private:
    SpeechSettings settings;
    cst_voice_struct* voice = nullptr;  // owned; released through Flite in the destructor
    int sampleRate = 16000;
};

}  // namespace ss
