#pragma once
// Text to speech with the time of every blank-separated word: the interface the clip generator speaks
// through, whichever engine serves the language.

#include <memory>
#include <optional>
#include <string>

#include "FliteSynthesizer.h"

namespace ss {

class Synthesizer {
  public:
    virtual ~Synthesizer() = default;
    /// Speaks `text`; none with a message in `error` when there is no audio or a word cannot be timed.
    virtual std::optional<Speech> Speak(const std::string& text, std::string& error) = 0;
    /// `seconds` of silence at the voice's rate.
    virtual Speech Silence(double seconds) const = 0;

    /// The synthesiser of a voice name: "flite" (US English) or "espeak:<voice>" ("espeak:de",
    /// "espeak:pt-br"); nullptr for anything else.
    static std::unique_ptr<Synthesizer> Create(const std::string& voice, const SpeechSettings& settings);
    static bool IsKnownVoice(const std::string& voice);
};

}  // namespace ss
