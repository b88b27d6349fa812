/*
 * Turns text into levelled 16-bit samples with a time span for each word. Speak makes one
 * synchronous library call, during which Collect fills a Capture with audio and word events. It
 * then matches the events to the blank-separated words, finds the audible span, cuts the audio to
 * it, and moves the word times by the amount cut from the front. The constructor sets ready only
 * once the voice is selected, and Speak refuses to run without it.
 */
#include "EspeakSynthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "PhraseAligner.h"

namespace ss {

namespace {

// Lives on Speak's stack and reaches Collect as the user data of the events. That works because
// synthesis is synchronous: the call has finished with it before Speak reads it.
struct Capture {
    std::vector<std::int16_t> samples;
    /// Start of each word event: (character position, 1-based; milliseconds).
    std::vector<std::pair<int, int>> words;
};

// The library calls this repeatedly with successive pieces of audio, so samples are appended. The
// target is found only through the events, and returning 0 tells the library to go on.
int Collect(short* wav, int count, espeak_EVENT* events) {
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        auto* capture = static_cast<Capture*>(e->user_data);
        if (!capture) continue;
        if (e->type == espeakEVENT_WORD) capture->words.emplace_back(e->text_position, e->audio_position);
    }
    if (wav && count > 0 && events && events->user_data) {
        auto* capture = static_cast<Capture*>(events->user_data);
        capture->samples.insert(capture->samples.end(), wav, wav + count);
    }
    return 0;
}

/// Character index (0-based, in code points) at which each blank-separated word of `text` starts.
std::vector<int> WordStarts(const std::string& text) {
    // Counts characters rather than bytes, to match the event positions: "für uns" gives 0 and 4,
    // although "uns" begins at byte 5.
    std::vector<int> starts;
    int chars = 0;
    bool inWord = false;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte: same character
        if (c == ' ') {
            inWord = false;
        } else if (!inWord) {
            starts.push_back(chars);
            inWord = true;
        }
        ++chars;
    }
    return starts;
}

}  // namespace

EspeakSynthesizer::EspeakSynthesizer(std::string voiceName, SpeechSettings speech)
    : voice(std::move(voiceName)), settings(speech) {
    // Synchronous output hands the audio to the callback instead of playing it. The result is the
    // sample rate, or an error value that leaves ready false.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) return;
    sampleRate = rate;
    espeak_SetSynthCallback(Collect);
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) return;
    espeak_SetParameter(espeakRATE, RATE, 0);
    ready = true;
}

EspeakSynthesizer::~EspeakSynthesizer() {
    if (sampleRate > 0) espeak_Terminate();
}

Speech EspeakSynthesizer::Silence(double seconds) const {
    Speech speech;
    speech.sampleRate = sampleRate;
    speech.samples.assign(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0);
    return speech;
}

std::optional<Speech> EspeakSynthesizer::Speak(const std::string& text, std::string& error) {
    if (!ready) {
        error = "the espeak-ng voice '" + voice + "' is not available";
        return std::nullopt;
    }
    Capture capture;
    // The size includes the terminating zero. When this returns, all the audio and events are in
    // capture.
    const espeak_ERROR status =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &capture);
    if (status != EE_OK || capture.samples.empty()) {
        error = "no audio for '" + text + "'";
        return std::nullopt;
    }

    // Each blank-separated word is timed by the first word event inside it.
    const auto words = PhraseAligner::SplitWords(text);
    const auto starts = WordStarts(text);
    std::vector<double> startOf(words.size(), -1.0);
    for (const auto& [position, ms] : capture.words) {
        // Picks the last word starting at or before the event. In "für uns", position 5 becomes
        // index 4, which is word 1. Later events within the same word are ignored.
        const int at = position - 1;
        std::size_t w = 0;
        while (w + 1 < starts.size() && starts[w + 1] <= at) ++w;
        if (w < startOf.size() && startOf[w] < 0) startOf[w] = ms / 1000.0;
    }
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (startOf[w] < 0) {
            error = "the voice gave no word event for '" + words[w] + "' in '" + text + "'";
            return std::nullopt;
        }
        // Keeps the starts from running backwards, since each word's end is taken from the next
        // word's start.
        if (w > 0 && startOf[w] < startOf[w - 1]) startOf[w] = startOf[w - 1];
    }

    // Where speech begins and ends: the first and last samples above a low threshold.
    const int rate = sampleRate;
    // About 1.2% of full scale. After both scans, lastLoud is one past the last loud sample, so
    // equal indexes mean that nothing was audible.
    constexpr int THRESHOLD = 400;
    std::size_t firstLoud = 0;
    while (firstLoud < capture.samples.size() && std::abs(capture.samples[firstLoud]) < THRESHOLD)
        ++firstLoud;
    std::size_t lastLoud = capture.samples.size();
    while (lastLoud > firstLoud && std::abs(capture.samples[lastLoud - 1]) < THRESHOLD) --lastLoud;
    if (firstLoud >= lastLoud) {
        error = "silence for '" + text + "'";
        return std::nullopt;
    }
    const double speechStart = static_cast<double>(firstLoud) / rate;
    // Keeps 20 ms beyond the last loud sample, so that a soft ending is not cut off at the
    // threshold.
    const double speechEnd = static_cast<double>(lastLoud) / rate + 0.02;

    std::vector<SpokenToken> tokens;
    for (std::size_t w = 0; w < words.size(); ++w) {
        SpokenToken token;
        token.text = words[w];
        // The first word event can come before anything is audible, so that word is held back to
        // the measured start.
        token.start = std::max(startOf[w], w == 0 ? speechStart : 0.0);
        token.end =
            w + 1 < words.size() ? std::max(token.start, startOf[w + 1]) : std::max(token.start, speechEnd);
        tokens.push_back(token);
    }

    // A short lead-in, a fixed pause after the last word, the peak levelled.
    const double lead = std::max(0.0, speechStart - settings.leadSilence);
    // With speech starting at 0.30 s and a lead silence of 0.10 s, lead is 0.20 s, or 4410 samples
    // at 22050 Hz. Speech that starts sooner than the lead silence loses nothing at the front.
    const auto first = static_cast<std::size_t>(std::lround(lead * rate));
    const auto last =
        std::min(capture.samples.size(), static_cast<std::size_t>(std::lround(speechEnd * rate)));
    Speech speech;
    speech.sampleRate = rate;
    speech.samples.assign(capture.samples.begin() + static_cast<std::ptrdiff_t>(first),
                          capture.samples.begin() + static_cast<std::ptrdiff_t>(std::max(first, last)));
    // A linear fade over the last 10 ms, or over the whole clip if it is shorter, brings the final
    // sample to zero.
    const std::size_t fade =
        std::min<std::size_t>(speech.samples.size(), static_cast<std::size_t>(rate / 100));
    for (std::size_t i = 0; i < fade; ++i) {
        auto& s = speech.samples[speech.samples.size() - fade + i];
        s = static_cast<std::int16_t>(s * (1.0 - static_cast<double>(i + 1) / static_cast<double>(fade)));
    }
    // Starting at 1 keeps the division below defined even if every sample is zero.
    int peak = 1;
    for (std::int16_t s : speech.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double gain = settings.peakLevel * 32767.0 / peak;
    for (auto& s : speech.samples)
        s = static_cast<std::int16_t>(std::clamp(std::lround(s * gain), -32768L, 32767L));
    speech.samples.resize(
        speech.samples.size() + static_cast<std::size_t>(std::lround(settings.tailSilence * rate)), 0);

    // Token times still count from the start of the uncut audio. A word at 0.30 s with 0.20 s cut
    // away now starts at 0.10 s.
    for (auto& token : tokens) {
        token.start = std::max(0.0, token.start - lead);
        token.end = std::max(token.start, token.end - lead);
    }
    speech.tokens = std::move(tokens);
    return speech;
}

}  // namespace ss
