/*
 * Speaks text with a Flite voice and reads the word times from the utterance structure that Flite
 * leaves behind. Speak gathers one token per written word, insists that they match the caller's
 * words one to one, then trims, fades, levels and pads the audio. Token times are shifted last, by
 * the same lead that was cut from the samples. The voice is registered in the constructor and
 * released in the destructor, and Speak returns an error if registration gave none.
 */
#include "FliteSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
void unregister_cmu_us_slt(cst_voice* voice);
}

namespace ss {

namespace {

// The utterance owns the wave and the items read in Speak, so whatever is kept must be copied out
// before this runs.
struct UtteranceDeleter {
    void operator()(cst_utterance* u) const { delete_utterance(u); }
};

}  // namespace

FliteSynthesizer::FliteSynthesizer(SpeechSettings settings) : settings(settings) {
    flite_init();
    voice = register_cmu_us_slt(nullptr);
    // The stretch is stored on the voice, so it applies to every later synthesis; values above 1
    // lengthen the sounds and slow the speech.
    if (voice)
        feat_set_float(voice->features, "duration_stretch", static_cast<float>(settings.durationStretch));
}

FliteSynthesizer::~FliteSynthesizer() {
    if (voice) unregister_cmu_us_slt(voice);
}

Speech FliteSynthesizer::Silence(double seconds) const {
    Speech speech;
    speech.sampleRate = sampleRate;
    speech.samples.assign(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0);
    return speech;
}

std::optional<Speech> FliteSynthesizer::Speak(const std::string& text, std::string& error) {
    if (!voice) {
        error = "the voice is not available";
        return std::nullopt;
    }
    std::unique_ptr<cst_utterance, UtteranceDeleter> utterance(flite_synth_text(text.c_str(), voice));
    cst_wave* wave = utterance ? utt_wave(utterance.get()) : nullptr;
    // Only mono is accepted, because sample indexes are computed below as time times rate.
    if (!wave || wave->num_samples <= 0 || wave->num_channels != 1) {
        error = "no audio for '" + text + "'";
        return std::nullopt;
    }

    const auto words = PhraseAligner::SplitWords(text);
    std::vector<SpokenToken> tokens;
    // A token is a piece of the written text and its daughters are the words spoken for it. A
    // number such as "21" can have several, so the token spans from the earliest start to the
    // latest end.
    for (cst_item* token = relation_head(utt_relation(utterance.get(), "Token")); token;
         token = item_next(token)) {
        SpokenToken spoken;
        bool haveWord = false;
        for (cst_item* word = item_daughter(token); word; word = item_next(word)) {
            cst_item* inWords = item_as(word, "Word");
            if (!inWords) continue;
            // Segments store only their end time, so a word starts at the end of the segment
            // before its first one. Its end comes from the last segment of its last syllable.
            const double start =
                ffeature_float(inWords, "R:SylStructure.daughter1.daughter1.R:Segment.p.end");
            const double end = ffeature_float(inWords, "R:SylStructure.daughtern.daughtern.R:Segment.end");
            spoken.start = haveWord ? std::min(spoken.start, start) : start;
            spoken.end = haveWord ? std::max(spoken.end, end) : end;
            haveWord = true;
        }
        if (!haveWord) continue;  // a token of punctuation only says nothing
        spoken.text = item_feat_string(token, "name");
        tokens.push_back(spoken);
    }
    if (tokens.size() != words.size()) {
        error = "the voice read '" + text + "' as " + std::to_string(tokens.size()) + " words, not " +
                std::to_string(words.size()) + " (write every word with letters, separated by single blanks)";
        return std::nullopt;
    }
    // Puts back the caller's own spelling, because Flite's token name leaves out surrounding
    // punctuation.
    for (std::size_t i = 0; i < words.size(); ++i) tokens[i].text = words[i];

    // Keep a short lead-in, cut Flite's long trailing pause to a fixed one, and level the peak.
    const int rate = wave->sample_rate;
    // A first word at 0.25 s with a lead silence of 0.05 s cuts 0.20 s, which is 3200 samples at
    // 16000 Hz.
    const double lead = std::max(0.0, tokens.front().start - settings.leadSilence);
    const double speechEnd = tokens.back().end;
    const auto first = static_cast<std::size_t>(std::lround(lead * rate));
    const auto last = std::min(static_cast<std::size_t>(wave->num_samples),
                               static_cast<std::size_t>(std::lround(speechEnd * rate)));
    const auto tail = static_cast<std::size_t>(std::lround(settings.tailSilence * rate));

    Speech speech;
    speech.sampleRate = rate;
    // The larger of the two indexes keeps the range from running backwards; it is then empty.
    speech.samples.assign(wave->samples + first, wave->samples + std::max(first, last));
    // Fade the last 10 ms of speech so the cut makes no click, then the fixed pause.
    const std::size_t fade =
        std::min<std::size_t>(speech.samples.size(), static_cast<std::size_t>(rate / 100));
    // At 16000 Hz this covers 160 samples, with factors falling from 159/160 to 0.
    for (std::size_t i = 0; i < fade; ++i) {
        auto& s = speech.samples[speech.samples.size() - fade + i];
        s = static_cast<std::int16_t>(s * (1.0 - static_cast<double>(i + 1) / static_cast<double>(fade)));
    }
    int peak = 1;
    for (std::int16_t s : speech.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double gain = settings.peakLevel * 32767.0 / peak;
    for (auto& s : speech.samples) {
        s = static_cast<std::int16_t>(std::clamp(std::lround(s * gain), -32768L, 32767L));
    }
    // Added after levelling, so the pause is exact silence and lies beyond the last token's end.
    speech.samples.resize(speech.samples.size() + tail, 0);

    for (auto& token : tokens) {
        token.start = std::max(0.0, token.start - lead);
        token.end = std::max(token.start, token.end - lead);
    }
    speech.tokens = std::move(tokens);
    return speech;
}

}  // namespace ss
