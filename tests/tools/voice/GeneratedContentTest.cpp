// The content build's output in the resources folder, for every installed language: the installed task
// database, every phrase clip and timing file it names, and the spoken numbers. Replays the karaoke's
// colouring rule over each task to show that the timing words and the laid-out word labels stay in step.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Loudness.h"
#include "OpusFile.h"
#include "PhraseAligner.h"
#include "TaskDocument.h"
#include "TimingFile.h"
#include "WavFile.h"
#include "platform/core/Utf8.h"

namespace ss {
namespace {

namespace fs = std::filesystem;
const std::string RESOURCES = STARSUMS_BUILD_RESOURCES;

// Splits text just as the aligner does, so the labels built here line up with the words
// PhraseAligner returns.
std::vector<std::string> Split(const std::string& text) {
    return PhraseAligner::SplitWords(text);
}

// The whole label must be the mark: "now?" is an ordinary word here, a lone "?" is not.
bool IsPunctuationLabel(const std::string& word) {
    return word == "." || word == "?" || word == "," || word == "!" || word == ":" || word == ";";
}

// Root mean square as a fraction of full scale: a clip holding a constant 3277 gives about 0.1.
// The sum is kept in a double because the squares would soon overflow an int, and an empty clip
// gives 0 rather than a division by zero.
double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (auto s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

// Measure fills the first three fields by position, so duration, loudness and rms must stay in
// this order.
struct Clip {
    double duration = 0.0;
    /// Integrated loudness (BS.1770), LUFS.
    double loudness = -70.0;
    // Taken over the whole clip, pauses included, as a fraction of full scale.
    double rms = 0.0;
    /// Largest magnitude, as a fraction of full scale.
    double peak = 0.0;
    /// Start of the first 10 ms window louder than -30 dBFS (RMS), in seconds; -1 when there is none.
    double onset = -1.0;
};

// The rate must be above zero, since the duration is divided by it; ReadClip makes sure of that
// before calling.
Clip Measure(const std::vector<std::int16_t>& samples, int rate) {
    Clip clip{static_cast<double>(samples.size()) / rate, Loudness::Integrated(samples, rate), Rms(samples)};
    for (auto v : samples) clip.peak = std::max(clip.peak, std::abs(static_cast<double>(v)) / 32768.0);
    const std::size_t window = static_cast<std::size_t>(rate / 100);
    // Windows overlap by half, so the onset is found in steps of about 5 ms. At 22050 Hz a window
    // is 220 samples and the step 110. A tail shorter than a window is not looked at.
    for (std::size_t at = 0; window > 0 && at + window <= samples.size(); at += window / 2) {
        const std::vector<std::int16_t> part(samples.begin() + static_cast<std::ptrdiff_t>(at),
                                             samples.begin() + static_cast<std::ptrdiff_t>(at + window));
        // -30 dBFS as a fraction of full scale is 10^(-30/20), or 0.0316.
        if (Rms(part) > 0.0316) {
            clip.onset = static_cast<double>(at) / rate;
            break;
        }
    }
    return clip;
}

/// A clip as the game finds it: a recording's WAV file first, else the built Ogg Opus file.
std::optional<Clip> ReadClip(const std::string& path) {
    int rate = 0;
    const std::string wav = RESOURCES + "/" + path + ".wav";
    // The WAV file wins by merely existing. If it cannot be read, the result is empty and the Opus
    // file is not tried instead.
    auto samples = fs::exists(wav) ? WavFile::ReadMono16(wav, &rate)
                                   : OpusFile::ReadMono16(RESOURCES + "/" + path + ".opus", &rate);
    if (!samples || rate <= 0) return std::nullopt;
    return Measure(*samples, rate);
}

/// The codes of the installed languages, English (the default, at the top of the folder) first.
std::vector<std::string> InstalledLanguages() {
    std::vector<std::string> codes;
    std::ifstream in(RESOURCES + "/Languages.json");
    // Exceptions are off, so a missing or malformed list gives a discarded value, which is not an
    // array and leads to the fallback below.
    const auto list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_array())
        for (const auto& entry : list) codes.push_back(entry.value("code", ""));
    // Keeps at least one code in the list; with none, the parameterised tests would have no
    // instances to run.
    if (codes.empty()) codes.push_back("en");
    return codes;
}

/// Where a language's files are below the resources folder.
std::string PrefixOf(const std::string& code) {
    // The prefix ends in a slash so that it can be put straight before "Data/" or "Numbers/": "de"
    // gives "Languages/de/".
    return code == "en" ? "" : "Languages/" + code + "/";
}

// Each test runs once per language code and reads that language's database afresh, so nothing
// carries over from one test to another.
class GeneratedContent : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        prefix = PrefixOf(GetParam());
        std::ifstream in(RESOURCES + "/" + prefix + "Data/DataBase.json");
        // A file that is missing or malformed does not throw here but leaves a discarded value,
        // which the first test below reports through is_object().
        database = nlohmann::json::parse(in, nullptr, false);
    }
    std::string prefix;
    nlohmann::json database;

    // Calls visit(list, activity, task) for every task of every form. An ASSERT inside a visitor
    // returns from that one call only, so the remaining tasks are still checked.
    template <typename F>
    void ForEachTask(F visit) {
        for (const auto& [list, activity] : TaskDocument::Lists()) {
            for (const auto& task : database[list]) visit(std::string(list), std::string(activity), task);
        }
    }
};
TEST(GeneratedLanguages, EveryListedLanguageIsInstalledWithTheEnglishFormsAndIds) {
    const auto codes = InstalledLanguages();
    // Also catches an unreadable language list, for which InstalledLanguages falls back to "en"
    // alone.
    EXPECT_GE(codes.size(), 7u);
    std::ifstream in(RESOURCES + "/Data/DataBase.json");
    const auto english = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(english.is_object());
    for (const auto& code : codes) {
        std::ifstream other(RESOURCES + "/" + PrefixOf(code) + "Data/DataBase.json");
        const auto database = nlohmann::json::parse(other, nullptr, false);
        ASSERT_TRUE(database.is_object()) << code;
        // Switching languages keeps the progress: the same ids per form, with the same rule and pictures.
        for (const auto& [list, activity] : TaskDocument::Lists()) {
            // The sizes must agree before the loop starts, because indexing a const JSON array
            // past its end is not checked.
            ASSERT_EQ(database[list].size(), english[list].size()) << code << " " << list;
            for (std::size_t i = 0; i < english[list].size(); ++i) {
                // Tasks are compared by position, so a language holding the same ids in another
                // order fails too.
                EXPECT_EQ(database[list][i]["id"], english[list][i]["id"]) << code << " " << list << " " << i;
                EXPECT_EQ(database[list][i]["type"], english[list][i]["type"])
                    << code << " " << list << " " << i;
                EXPECT_EQ(database[list][i]["icons"], english[list][i]["icons"])
                    << code << " " << list << " " << i;
            }
        }
        if (code != "en") {
            EXPECT_TRUE(fs::exists(RESOURCES + "/Languages/" + code + "/Captions.json")) << code;
        }
    }
}

// The code becomes part of each test's name, where googletest takes only letters, digits and
// underscores. The list is read when the tests are registered, so the resources must be built
// before the program starts.
INSTANTIATE_TEST_SUITE_P(Languages, GeneratedContent, ::testing::ValuesIn(InstalledLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_P(GeneratedContent, EveryFormHasTenTasksWithUniqueIdsAndTheRightType) {
    ASSERT_TRUE(database.is_object()) << "no installed database in " << RESOURCES;
    for (const auto& [list, activity] : TaskDocument::Lists()) {
        ASSERT_TRUE(database.contains(list)) << list;
        EXPECT_GE(database[list].size(), 10u) << list;
        std::set<int> ids;
        for (const auto& task : database[list]) {
            // insert() reports false for an id already in the set. The set is new for each list,
            // so two forms may use the same ids.
            EXPECT_TRUE(ids.insert(task["id"].get<int>()).second) << list << " repeats id " << task["id"];
            EXPECT_EQ(task["activity"], activity) << list;
            EXPECT_EQ(task["type"], TaskDocument::TypeForActivity(activity)) << list << " " << task["id"];
        }
    }
    // The pairing itself, stated independently: the arithmetic each form needs.
    EXPECT_STREQ(TaskDocument::TypeForActivity("QUESTIONMINUSX1Type"), "X1plusX2");
    // With X1 = 9 and X2 = 4, 9 - ? = 4 is solved by 9 - 4 = 5.
    EXPECT_STREQ(TaskDocument::TypeForActivity("X1MINUSQUESTIONType"), "X1minusX2");
    // With X1 = 3 and X2 = 8, ? + 3 = 8 is solved by 8 - 3 = 5.
    EXPECT_STREQ(TaskDocument::TypeForActivity("QUESTIONPLUSX1Type"), "X2minusX1");
}

TEST_P(GeneratedContent, EveryNamedClipAndTimingFileExistsAndSpeechIsNotSilent) {
    ForEachTask([&](const std::string& list, const std::string& activity, const nlohmann::json& task) {
        const int id = task["id"].get<int>();
        // Both arrays must hold one entry per phrase before the loop indexes them with k.
        ASSERT_EQ(task["clips"].size(), 3u);
        ASSERT_EQ(task["timings"].size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const std::string clipPath = task["clips"][k];
            // Clip paths carry no extension, as ReadClip adds it. For English, the first phrase of
            // task 5 is "Tasks/", the activity, then "/5/Audio1".
            EXPECT_EQ(clipPath, prefix + "Tasks/" + activity + "/" + std::to_string(id) + "/Audio" +
                                    std::to_string(k + 1));
            EXPECT_EQ(fs::path(clipPath).filename(), "Audio" + std::to_string(k + 1));
            const auto clip = ReadClip(clipPath);
            ASSERT_TRUE(clip) << clipPath << " is missing, or neither Ogg Opus nor 16-bit PCM mono WAV";
            const std::string spoken = task["phrases"][k]["spoken"];
            // A phrase with nothing to say still needs a clip, but a nearly silent one: 0.001 is
            // -60 dBFS, while speech must exceed 0.02, about -34 dBFS.
            if (spoken.empty()) {
                EXPECT_LT(clip->rms, 0.001) << clipPath;  // the short pause of an empty phrase
            } else {
                EXPECT_GT(clip->rms, 0.02) << clipPath << " is silent: " << spoken;
            }
            const std::string timing = task["timings"][k];
            // A phrase such as "#ICON1# ." has only a picture and a mark, so it has no words to
            // time. Its timing path must then be empty, and in every other case it must be set.
            const bool colours = !PhraseAligner::KaraokeWords(Split(task["phrases"][k]["shown"])).empty();
            EXPECT_EQ(timing.empty(), !colours) << list << " " << id << " phrase " << k + 1;
            if (!timing.empty()) {
                EXPECT_TRUE(fs::exists(RESOURCES + "/" + timing + ".json")) << timing;
            }
        }
    });
    for (int n = 0; n <= 99; ++n) {
        const auto clip = ReadClip(prefix + "Numbers/" + std::to_string(n));
        // Outside a visitor, a failed ASSERT ends the whole test, so the later numbers and the
        // sounds go unchecked.
        ASSERT_TRUE(clip) << prefix << "Numbers/" << n;
        EXPECT_GT(clip->rms, 0.02) << prefix << "Numbers/" << n;
    }
    // The sounds are looked up without the language prefix, so every language shares one set.
    for (const char* sound : {"Correct", "Incorrect", "Celebration", "Click"}) {
        const auto clip = ReadClip(std::string("Sounds/") + sound);
        ASSERT_TRUE(clip) << sound;
        EXPECT_GT(clip->rms, 0.01) << sound;
    }
}

TEST_P(GeneratedContent, TimingWordsAreTheColouredShownWordsInOrderWithinTheClip) {
    ForEachTask([&](const std::string& list, const std::string&, const nlohmann::json& task) {
        for (int k = 0; k < 3; ++k) {
            const std::string path = task["timings"][k];
            if (path.empty()) continue;
            const std::string where = list + " " + task["id"].dump() + " " + path;
            const auto words = TimingFile::Read(RESOURCES + "/" + path + ".json");
            ASSERT_TRUE(words) << where;
            const auto expected = PhraseAligner::KaraokeWords(Split(task["phrases"][k]["shown"]));
            // Equal counts are needed before expected[i] is read in the loop below.
            ASSERT_EQ(words->size(), expected.size()) << where;
            const auto clip = ReadClip(task["clips"][k]);
            ASSERT_TRUE(clip) << where;
            double previousEnd = 0.0;
            for (std::size_t i = 0; i < words->size(); ++i) {
                const TimedWord& w = (*words)[i];
                EXPECT_EQ(w.content, expected[i]) << where;
                // Equality is allowed because the aligner lets a word's span run on to the start
                // of the next. For the first word this means a start of zero or later.
                EXPECT_GE(w.start, previousEnd) << where << " word " << i;
                EXPECT_GT(w.end, w.start) << where << " word " << i;
                previousEnd = w.end;
            }
            // The replay stops at the clip's duration, so a word timed beyond it might not be
            // coloured.
            EXPECT_LE(previousEnd, clip->duration) << where;
        }
    });
}

// The karaoke's per-frame rule at 60 frames per second: one label per change of the spoken word, a
// stand-alone punctuation label taken along with the next one, everything left coloured when the last
// phrase of the third clip ends.
class KaraokeReplay {
  public:
    explicit KaraokeReplay(std::vector<std::string> labels) : labels(std::move(labels)) {}

    // Clips must be played in order on one object: the coloured count, the current word and the
    // running flag carry over, while the word index starts again. With labels "She", "gets", ".",
    // "Mia" and timed words "She", "gets", "Mia", the count goes 1, 2, 4.
    void PlayClip(const std::vector<TimedWord>& phrases, double duration, bool lastClip) {
        std::size_t id = 0;
        // An empty word list skips the loop, which also keeps phrases.size() - 1 below from
        // wrapping round.
        for (double t = 0.0; t <= duration && !phrases.empty() && running; t += 1.0 / 60.0) {
            // After the last word of an earlier clip the index keeps growing on each frame, so it
            // is clamped to stay on that last word.
            const TimedWord& phrase = phrases[std::min(id, phrases.size() - 1)];
            // A word spans many frames but counts only on the first, when its text differs from
            // the current one. Words shorter than a frame, about 17 ms, could fall between two
            // frames and be missed.
            if (phrase.start <= t && t <= phrase.end && phrase.content != currentWord) {
                currentWord = phrase.content;
                // Steps over at most one mark before the word's own label is counted.
                if (coloured < labels.size() && IsPunctuationLabel(labels[coloured])) ++coloured;
                if (coloured < labels.size()) ++coloured;
            }
            if (t > phrase.end) {
                ++id;
                // The index equals the size on just one frame, the first after the last word ends.
                // The clip must therefore last at least until that frame for the remaining labels,
                // such as a closing mark, to be coloured.
                if (id == phrases.size() && lastClip) {
                    coloured = labels.size();
                    running = false;
                }
            }
        }
    }
    std::size_t Coloured() const { return coloured; }

  private:
    std::vector<std::string> labels;
    // Kept from clip to clip, so a clip that opens with the word the previous one ended on does
    // not advance the count for it.
    std::string currentWord;
    // Both the number of coloured labels and the index of the next one to colour.
    std::size_t coloured = 0;
    bool running = true;
};

TEST_P(GeneratedContent, KaraokeColoursEachPhrasesLabelsWhileThatPhraseIsSpoken) {
    ForEachTask([&](const std::string& list, const std::string&, const nlohmann::json& task) {
        const std::string where = list + " " + task["id"].dump();
        std::vector<std::string> labels;
        std::vector<std::size_t> labelsAfterPhrase;  // labels due by the end of phrase k
        for (int k = 0; k < 3; ++k) {
            for (const auto& w : Split(task["phrases"][k]["shown"])) {
                if (!PhraseAligner::IsPicture(w)) labels.push_back(w);
            }
            // For "Mia has ." followed by "She gets", three labels exist after the first phrase
            // but only two are due; the full stop is coloured along with "She". The third phrase
            // is not trimmed, because its end colours everything.
            std::size_t due = labels.size();
            while (k < 2 && due > 0 && IsPunctuationLabel(labels[due - 1]))
                --due;  // taken with the next word
            labelsAfterPhrase.push_back(due);
        }
        KaraokeReplay karaoke(labels);
        std::string previousLast;
        for (int k = 0; k < 3; ++k) {
            const auto clip = ReadClip(task["clips"][k]);
            ASSERT_TRUE(clip) << where;
            const std::string path = task["timings"][k];
            // A phrase without timings plays nothing, so the coloured count and the last spoken
            // word stay as they were.
            if (!path.empty()) {
                const auto words = TimingFile::Read(RESOURCES + "/" + path + ".json");
                ASSERT_TRUE(words) << where;
                // Equal neighbouring words would advance the colouring only once.
                if (!words->empty()) {
                    EXPECT_NE(words->front().content, previousLast) << where;
                }
                for (std::size_t i = 1; i < words->size(); ++i) {
                    EXPECT_NE((*words)[i].content, (*words)[i - 1].content) << where;
                }
                if (!words->empty()) previousLast = words->back().content;
                karaoke.PlayClip(*words, clip->duration, k == 2);
            }
            EXPECT_EQ(karaoke.Coloured(),
                      k == 2 ? labels.size() : labelsAfterPhrase[static_cast<std::size_t>(k)])
                << where << " after phrase " << k + 1;
        }
    });
}

// Listening as far as a machine can: every phrase clip is audible and not clipped, and the first word's
// timing starts within 100 ms of where the speech begins.
TEST_P(GeneratedContent, SpeechIsAudibleUnclippedAndTheFirstWordStartsAtTheOnset) {
    // The minima start very high and the maxima at zero so that the first clip replaces them. They
    // feed the printed summary only, where "loudest" is a peak and "quietest" an RMS.
    double shortest = 1e9, longest = 0, quietest = 1e9, loudest = 0, worstOffset = 0;
    int checked = 0;
    ForEachTask([&](const std::string& list, const std::string&, const nlohmann::json& task) {
        for (int k = 0; k < 3; ++k) {
            const std::string where = list + " " + task["id"].dump() + " phrase " + std::to_string(k + 1);
            if (std::string(task["phrases"][k]["spoken"]).empty()) continue;
            const auto clip = ReadClip(task["clips"][k]);
            ASSERT_TRUE(clip) << where;
            EXPECT_GT(clip->rms, 0.02) << where << " is silent";
            EXPECT_LT(clip->peak, 0.99) << where << " is clipped";
            // Fails when no window rose above the onset threshold, which leaves the onset at -1.
            EXPECT_GE(clip->onset, 0.0) << where;
            shortest = std::min(shortest, clip->duration);
            longest = std::max(longest, clip->duration);
            quietest = std::min(quietest, clip->rms);
            loudest = std::max(loudest, clip->peak);
            const std::string path = task["timings"][k];
            const auto shown = Split(task["phrases"][k]["shown"]);
            // The onset can be compared only when the phrase opens with a coloured word. In
            // "#ICON1# . She gets" the speech starts with the picture's name, well before the
            // timing of "She".
            if (path.empty() || shown.empty() || PhraseAligner::IsPicture(shown[0]) ||
                PhraseAligner::IsStandalonePunctuation(shown[0]))
                continue;
            const auto words = TimingFile::Read(RESOURCES + "/" + path + ".json");
            ASSERT_TRUE(words && !words->empty()) << where;
            const double offset = std::abs(words->front().start - clip->onset);
            worstOffset = std::max(worstOffset, offset);
            EXPECT_LE(offset, 0.1) << where << ": '" << words->front().content << "' starts at "
                                   << words->front().start << " s, the speech at " << clip->onset << " s";
            ++checked;
        }
    });
    for (int n = 0; n <= 99; ++n) {
        const auto clip = ReadClip(prefix + "Numbers/" + std::to_string(n));
        ASSERT_TRUE(clip) << n;
        EXPECT_LT(clip->peak, 0.99) << prefix << "Numbers/" << n << " is clipped";
    }
    // Keeps the offset check from passing merely because nearly every phrase was skipped above.
    EXPECT_GT(checked, 20);
    std::printf(
        "[ %s ] phrases %.2f-%.2f s, quietest RMS %.3f, loudest peak %.3f, %d first words within %.0f ms\n",
        GetParam().c_str(), shortest, longest, quietest, loudest, checked, worstOffset * 1000);
}

// The equation is laid out in rows of 20 characters, a picture taking 4 and a number at most 2.
TEST_P(GeneratedContent, TextsAreShortEnoughForThreeRows) {
    ForEachTask([&](const std::string& list, const std::string&, const nlohmann::json& task) {
        int rows = 1;
        int used = 0;
        int words = 0;
        for (const auto& w : Split(task["text"])) {
            const bool number = w == "#X1#" || w == "#X2#";
            const int size = PhraseAligner::IsPicture(w) ? 4
                             : number                    ? 2
                                      : static_cast<int>(utf8::Length(w));  // characters, not bytes
            // Spaces are not counted. Items of 8, 9 and 4 fill 17 and then need 21, so the third
            // opens a new row with 4 used; a row of exactly 20 still fits.
            if (used >= 20 || used + size > 20) {
                ++rows;
                used = 0;
            }
            used += size;
            // Signs such as "+" and "=" are not in the punctuation list, so they count as words.
            if (!number && !PhraseAligner::IsPicture(w) && !IsPunctuationLabel(w)) ++words;
        }
        EXPECT_LE(rows, 3) << list << " " << task["id"] << ": " << task["text"];
        EXPECT_LE(words, 12) << list << " " << task["id"] << ": " << task["text"];
    });
}

// Every clip of the language, phrases and numbers, at the one speech loudness; the language's mean
// speech level within half a decibel of it, so that any two languages are within one decibel.
TEST_P(GeneratedContent, EveryClipIsAtTheOneSpeechLoudness) {
    std::vector<double> levels;
    // A clip that cannot be read fails here and adds no level, and the check goes on with the next
    // clip because the ASSERT leaves only this lambda.
    auto check = [&](const std::string& path, const std::string& where) {
        const auto clip = ReadClip(path);
        ASSERT_TRUE(clip) << where;
        EXPECT_NEAR(clip->loudness, Loudness::SPEECH_TARGET, 1.0) << where;
        levels.push_back(clip->loudness);
    };
    ForEachTask([&](const std::string& list, const std::string&, const nlohmann::json& task) {
        for (int k = 0; k < 3; ++k)
            if (!std::string(task["phrases"][k]["spoken"]).empty())
                check(task["clips"][k], list + " " + task["id"].dump() + " phrase " + std::to_string(k + 1));
    });
    for (int n = 0; n <= 99; ++n)
        check(prefix + "Numbers/" + std::to_string(n), "number " + std::to_string(n));
    // The mean divides by the count and the summary dereferences the smallest and largest level,
    // so the list must not be empty.
    ASSERT_FALSE(levels.empty());
    // The mean of the clips' energies, as a level.
    double energy = 0;
    // Levels are averaged as energies, which favours the louder clips: -20 and -22 give about
    // -20.89, not -21.
    for (double l : levels) energy += std::pow(10.0, l / 10.0);
    const double mean = 10.0 * std::log10(energy / static_cast<double>(levels.size()));
    const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_NEAR(mean, Loudness::SPEECH_TARGET, 0.5);
    std::printf("[ %s ] %zu clips: mean %.2f LUFS, from %.2f to %.2f\n", GetParam().c_str(), levels.size(),
                mean, *low, *high);
}

}  // namespace
}  // namespace ss
