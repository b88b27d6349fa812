#include "ClipGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

#include "ContentCache.h"
#include "Loudness.h"
#include "OpusFile.h"
#include "TimingFile.h"
#include "WavFile.h"

namespace ss {

namespace fs = std::filesystem;

namespace {

// Raise when the generation itself changes, so every clip is made again.
constexpr const char* GENERATOR_VERSION = "voice-9";

/// Where speech begins: the start of the first 10 ms window louder than -30 dBFS (RMS), in seconds;
/// -1 for a clip without one.
double SpeechOnset(const std::vector<std::int16_t>& samples, int rate) {
    const std::size_t window = static_cast<std::size_t>(rate / 100);
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window / 2) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + window; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        if (std::sqrt(sum / static_cast<double>(window)) / 32768.0 > 0.0316)
            return static_cast<double>(at) / rate;
    }
    return -1.0;
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error) std::fprintf(stderr, "voice: cannot copy %s: %s\n", from.c_str(), error.message().c_str());
    return !error;
}

}  // namespace

ClipGenerator::ClipGenerator(std::string outputDir, std::string overridesDir, SpeechSettings settings,
                             std::string voice, const SpokenForms* forms)
    : outputDir(std::move(outputDir)),
      overridesDir(std::move(overridesDir)),
      settings(settings),
      voice(std::move(voice)),
      forms(forms) {}

std::string ClipGenerator::OutputFile(const ClipJob& job, const char* extension) const {
    return outputDir + "/" + job.path + extension;
}

std::string ClipGenerator::OverrideFile(const ClipJob& job, const char* extension) const {
    return overridesDir.empty() ? std::string() : overridesDir + "/" + job.path + extension;
}

std::string ClipGenerator::Fingerprint(const ClipJob& job) const {
    std::ostringstream data;
    data << GENERATOR_VERSION << '|' << OpusFile::SPEECH_BITRATE << '|' << voice << '|' << job.spoken << '|'
         << job.firstIconName << '|' << job.secondIconName << '|';
    for (const auto& word : job.shown) data << word << ' ';
    data << '|' << settings.durationStretch << '|' << settings.leadSilence << '|' << settings.tailSilence
         << '|' << settings.peakLevel << '|' << Loudness::SPEECH_TARGET << '|' << Loudness::PEAK_CEILING
         << '|' << ContentCache::FileDigest(OverrideFile(job, ".wav")) << '|'
         << ContentCache::FileDigest(OverrideFile(job, ".json"));
    return ContentCache::Digest(data.str());
}

bool ClipGenerator::Generate(const ClipJob& job) {
    const std::string wavOut = OutputFile(job, ".wav");
    const std::string opusOut = OutputFile(job, ".opus");
    const std::string jsonOut = OutputFile(job, ".json");
    std::error_code error;
    fs::create_directories(fs::path(wavOut).parent_path(), error);

    const std::string recorded = OverrideFile(job, ".wav");
    const std::string handTimed = OverrideFile(job, ".json");
    const bool haveRecording = !recorded.empty() && fs::exists(recorded);
    const bool haveTiming = !handTimed.empty() && fs::exists(handTimed);
    // A recording is installed as it is; a generated clip is stored compressed. Only one of the two
    // files stays, so the game never finds a stale one.
    if (haveRecording) {
        // The game plays the recording as it is: one it would not read fails the build here, not later
        // as silence.
        const auto info = WavFile::ReadInfo(recorded);
        if (!info || !info->gameReads) {
            std::fprintf(stderr, "voice: %s: %s\n", recorded.c_str(),
                         info ? ("the game reads no WAV file in " + info->encoding + " with " +
                                 std::to_string(info->channels) + " channels")
                                    .c_str()
                              : "no WAV file that libsndfile reads");
            return false;
        }
        if (!CopyFile(recorded, wavOut)) return false;
        fs::remove(opusOut, error);
    }
    if (job.hasTiming && haveTiming) {
        if (!CopyFile(handTimed, jsonOut)) return false;
    } else if (!job.hasTiming) {
        fs::remove(jsonOut, error);
    }
    if (haveRecording && (haveTiming || !job.hasTiming)) return true;

    if (!synthesizer) synthesizer = Synthesizer::Create(voice, settings);
    if (!synthesizer) {
        std::fprintf(stderr, "voice: unknown voice '%s'\n", voice.c_str());
        return false;
    }
    Speech speech;
    if (job.spoken.empty()) {
        speech = synthesizer->Silence(settings.tailSilence);
    } else {
        std::string why;
        auto spoken = synthesizer->Speak(job.spoken, why);
        if (!spoken) {
            std::fprintf(stderr, "voice: %s: %s\n", job.path.c_str(), why.c_str());
            return false;
        }
        speech = std::move(*spoken);
        // Every clip of every voice at one loudness, so that no language and no number is louder.
        Loudness::Level(speech.samples, speech.sampleRate);
    }
    if (!haveRecording) {
        if (!OpusFile::Write(opusOut, speech.samples, speech.sampleRate)) return false;
        fs::remove(wavOut, error);
        // The codec takes a little off the top of the spectrum, which the loudness weighting counts:
        // level once more by what the stored clip reads, so that it is the clip heard that is on target.
        int rate = 0;
        const auto stored = job.spoken.empty() ? std::nullopt : OpusFile::ReadMono16(opusOut, &rate);
        const double heard = stored ? Loudness::Integrated(*stored, rate) : Loudness::SPEECH_TARGET;
        if (std::abs(heard - Loudness::SPEECH_TARGET) > 0.2) {
            Loudness::Level(speech.samples, speech.sampleRate, 2 * Loudness::SPEECH_TARGET - heard);
            if (!OpusFile::Write(opusOut, speech.samples, speech.sampleRate)) return false;
        }
    }
    // Engines start a word at its first segment, which may be the silent closure of a "p" or "t" (too
    // early), or after a breathy onset they count as lead-in (too late), and the compressed clip loses
    // the top of an "s": the first word is coloured when the stored clip is heard.
    if (!speech.tokens.empty() && !haveRecording) {
        int rate = 0;
        const auto stored = OpusFile::ReadMono16(opusOut, &rate);
        const double onset = stored ? SpeechOnset(*stored, rate) : -1.0;
        SpokenToken& first = speech.tokens.front();
        if (onset >= 0 && onset <= first.end) {
            first.start = onset;
        } else if (onset > first.end) {
            // A first word too soft to be heard on its own (Polish "W" before "pudełku") is lit as the
            // speech becomes audible, briefly, and the words after it follow on from there.
            first.start = onset;
            first.end = onset + 0.05;
            for (std::size_t i = 1; i < speech.tokens.size(); ++i) {
                SpokenToken& word = speech.tokens[i];
                word.start = std::max(word.start, speech.tokens[i - 1].end);
                word.end = std::max(word.end, word.start);
            }
        }
    }
    if (!job.hasTiming || haveTiming) return true;

    const PhraseAligner aligner(job.firstIconName, job.secondIconName, forms);
    auto aligned = aligner.Align(job.shown, speech.tokens);
    if (!aligned.ok) {
        std::fprintf(stderr, "voice: %s: %s\n", job.path.c_str(), aligned.error.c_str());
        return false;
    }
    if (haveRecording) {
        // A recording without a hand-made timing file: stretch the voice's timing over it.
        const auto info = WavFile::ReadInfo(recorded);
        const double scale = info && speech.Duration() > 0 ? info->Duration() / speech.Duration() : 1.0;
        for (auto& word : aligned.words) {
            word.start *= scale;
            word.end *= scale;
        }
        std::fprintf(stderr,
                     "voice: warning: %s.wav is recorded but has no timing file; the synthesised "
                     "timing is stretched over it\n",
                     job.path.c_str());
    }
    return TimingFile::Write(jsonOut, aligned.words);
}

}  // namespace ss
