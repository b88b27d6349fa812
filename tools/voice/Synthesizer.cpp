/*
 * Chooses the speech engine from the voice name and returns it behind the common interface, with a
 * thin adapter that forwards to Flite.
 */
#include "Synthesizer.h"

#include "EspeakSynthesizer.h"

namespace ss {

namespace {

class FliteVoice : public Synthesizer {
  public:
    explicit FliteVoice(const SpeechSettings& settings) : flite(settings) {}
    std::optional<Speech> Speak(const std::string& text, std::string& error) override {
        return flite.Speak(text, error);
    }
    Speech Silence(double seconds) const override { return flite.Silence(seconds); }

  private:
    FliteSynthesizer flite;
};

constexpr const char* ESPEAK_PREFIX = "espeak:";

}  // namespace

bool Synthesizer::IsKnownVoice(const std::string& voice) {
    // 7 is the length of "espeak:", so the bare prefix is refused. Create cuts at the same place:
    // "espeak:de" gives "de".
    return voice == "flite" || (voice.rfind(ESPEAK_PREFIX, 0) == 0 && voice.size() > 7);
}

std::unique_ptr<Synthesizer> Synthesizer::Create(const std::string& voice, const SpeechSettings& settings) {
    if (voice == "flite") return std::make_unique<FliteVoice>(settings);
    if (IsKnownVoice(voice)) return std::make_unique<EspeakSynthesizer>(voice.substr(7), settings);
    return nullptr;
}

}  // namespace ss
