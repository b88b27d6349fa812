#pragma once
// Text to speech with word times through libespeak-ng, for the languages Flite cannot speak. Word
// events give each word's start in the audio; a word ends where the next begins, the last one where
// the speech falls silent.
//
// Not thread-safe: espeak-ng keeps process-wide state, so the tool runs one per worker process.

#include <optional>
#include <string>

#include "FliteSynthesizer.h"
#include "Synthesizer.h"

namespace ss {

class EspeakSynthesizer : public Synthesizer {
  public:
    /// `voice`: an espeak-ng voice name ("de", "fr", "pt-br", ...).
    EspeakSynthesizer(std::string voice, SpeechSettings settings);
    ~EspeakSynthesizer() override;

    std::optional<Speech> Speak(const std::string& text, std::string& error) override;
    Speech Silence(double seconds) const override;

    /// Words per minute: a little slower than espeak-ng's adult pace of 175.
    static constexpr int RATE = 140;

  private:
    std::string voice;
    SpeechSettings settings;
    bool ready = false;
    int sampleRate = 22050;
};

}  // namespace ss
