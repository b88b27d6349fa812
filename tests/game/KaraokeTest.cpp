#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/Karaoke.h"
#include "game/SoundController.h"
#include "platform/assets/Asset.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/FontCache.h"

namespace ss {
namespace {

// Builds a mono clip of constant samples at 8000 per second. Adding 0.5 before the cast rounds to
// the nearest sample, so 0.2 s gives 1600 samples, or 12 frames at 60 per second.
Handle<AudioClip> Clip(const std::string& name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 8000 + 0.5f);
    AudioClip& clip = AssetStore::Create<AudioClip>(std::vector<std::int16_t>(frames, 500), 8000, 1);
    clip.SetName(name);
    return clip;
}

const TextAsset* Text(const std::string& text) {
    return &AssetStore::Create<TextAsset>(std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Karaoke and sound controller over the null device, at 60 frames per second; each test has its own keys.
class KaraokeTest : public testing::Test {
  protected:
    KaraokeTest() {
        Audio::Open(false);
        source = &node.AddComponent<AudioSource>();
        controller = &node.AddComponent<SoundController>();
        karaoke = &node.AddComponent<Karaoke>();
        karaoke->Source = source;
        // Must differ from the colour of a new label, or Coloured() would count words that have
        // not been spoken.
        karaoke->ReadColor = Color::Hex(0x00FF00);
    }
    ~KaraokeTest() override {
        Audio::Close();
        FontCache::Clear();
    }
    // Appends to `labels`, so the order of the texts is the reading order that Run receives.
    void MakeLabels(const std::vector<std::string>& texts) {
        for (const std::string& t : texts) {
            Label& label = node.CreateChild(t).AddComponent<Label>();
            label.SetText(t);
            labels.push_back(&label);
        }
    }
    int Coloured() const {
        int n = 0;
        for (Label* l : labels) n += l->GetColor() == karaoke->ReadColor;
        return n;
    }
    /// Plays the five clips; records the coloured count whenever it changes. Bounded by `frames`.
    std::vector<int> PlayTask(const std::string& key, std::vector<Handle<AudioClip>> clips,
                              int frames = 600) {
        // Run comes before Play so that the karaoke's one-second start delay passes alongside the
        // controller's own delay and it is listening when the first clip starts.
        karaoke->Run(labels, key + "/Audio1");
        controller->Play(std::move(clips));
        std::vector<int> counts{Coloured()};
        for (int i = 0; i < frames; ++i) {
            engine.StepFrames(1);
            // Labels coloured within the same frame give one entry, so a word that takes a "?"
            // along shows up as 1, 3 and not as 1, 2, 3.
            if (Coloured() != counts.back()) counts.push_back(Coloured());
        }
        return counts;
    }
    std::vector<Handle<AudioClip>> FiveClips(float a1, float a2, float a3) {
        return {Clip("Audio1", a1), Clip("4", 0.2f), Clip("Audio2", a2), Clip("6", 0.2f), Clip("Audio3", a3)};
    }

    // Declared first because `node` is created from it, and members are initialised in order of
    // declaration.
    Engine engine;
    Node& node = engine.CreateNode("sound");
    AudioSource* source = nullptr;
    SoundController* controller = nullptr;
    Karaoke* karaoke = nullptr;
    std::vector<Label*> labels;
};

TEST_F(KaraokeTest, PhraseSpreadsItsTimeOverTheWordsByLength) {
    const Phrase phrase({"one", "two", "three"}, 0.0f, 3.0f);
    EXPECT_EQ(phrase.WordsLength(), (std::vector<int32_t>{3, 6, 11}));
    EXPECT_EQ(phrase.TotalCharacters(), 11);
    // Characters as a label draws them: U+2212 is one, each byte of a cut or stray sequence one mark.
    const std::pair<const char*, int32_t> counts[] = {
        {"\xE2\x88\x92", 1}, {"a\xE2\x88", 3}, {"\x80", 1}, {"", 0}};
    for (const auto& [text, count] : counts) EXPECT_EQ(Phrase::CharacterCount(text), count) << text;

    // At 1.5 s the spoken position is 5.5 characters: the second word.
    Karaoke::ParseJSON(Text(R"({"data":[{"content":"one two three","start":0.0,"end":3.0}]})"),
                       "Spread/0/Audio1");
    MakeLabels({"one", "two", "three"});
    karaoke->Run(labels, "Spread/0/Audio1");
    engine.StepFrames(61);  // the 1 s start delay
    ASSERT_TRUE(karaoke->IsRunning());
    source->SetClip(Clip("Audio1", 3.5f));
    source->Play();
    while (source->PlaybackTime() < 1.5f) engine.StepFrames(1);
    EXPECT_EQ(Coloured(), 2);
}

// One label per change of the spoken word; equal neighbours colour once; a stand-alone "?" goes along with
// the next word, a "+" is coloured on a change of its own; the end of the third clip colours what is left.
TEST_F(KaraokeTest, ColoursOneLabelPerWordChangeAcrossThePhraseClips) {
    Karaoke::ParseJSON(Text(R"({"data":[{"content":"go","start":0.0,"end":0.2},
                                         {"content":"go","start":0.2,"end":0.4},
                                         {"content":"Mia","start":0.4,"end":0.6}]})"),
                       "Walk/0/Audio1");
    Karaoke::ParseJSON(Text(R"({"data":[{"content":"+","start":0.05,"end":0.3}]})"), "Walk/0/Audio2");
    Karaoke::ParseJSON(Text(R"({"data":[{"content":"has","start":0.0,"end":0.3}]})"), "Walk/0/Audio3");
    MakeLabels({"go", "?", "Mia", "+", "has", "more", "."});
    // The steps are: "go" makes 1, "Mia" with the "?" before it makes 3, "+" makes 4, "has" makes
    // 5, and the end of Audio3 adds "more" and "." for 7. The second "go" adds no entry. Delay and
    // clips last about 3 s, well within the 600 frames.
    const std::vector<int> counts = PlayTask("Walk/0", FiveClips(0.7f, 0.4f, 0.5f));
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 3, 4, 5, 7}));
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->GetColor(), karaoke->ReadColor) << i;
    EXPECT_FALSE(karaoke->IsRunning());
    EXPECT_EQ(karaoke->LabelsLeft(), 0u);
}

// A window that steps slowly (5 or 3 frames a second while idle) must not fall behind the voice: at every
// frame the lit words are the words the audio position has reached, through one-word phrases shorter than a
// frame, a phrase clip that ends between two frames, and a task that opens with a number.
TEST_F(KaraokeTest, LitWordsFollowTheAudioPositionAtAnyFrameRate) {
    struct Timed {
        const char* word;
        float start, end;
    };
    // Clip 1 is silent (the text opens with a number); the timings are one word per phrase as the voices
    // are built, with a 50 ms word and a last word that ends with its clip.
    const std::vector<Timed> phrase2 = {
        {"sit", 0.31f, 0.56f}, {"on", 0.56f, 0.81f}, {"a", 0.81f, 0.86f}, {"bed", 0.86f, 1.19f}};
    const std::vector<Timed> phrase3 = {{"fall", 0.11f, 0.46f},
                                        {"off", 0.46f, 0.96f},
                                        {"How", 0.96f, 1.26f},
                                        {"many", 1.26f, 1.71f},
                                        {"stay", 1.71f, 2.20f}};
    const auto json = [](const std::vector<Timed>& words) {
        std::string out = R"({"data":[)";
        for (const Timed& w : words)
            out += std::string(out.back() == '[' ? "" : ",") + R"({"content":")" + w.word + R"(","start":)" +
                   std::to_string(w.start) + R"(,"end":)" + std::to_string(w.end) + "}";
        return out + "]}";
    };
    for (const int fps : {60, 5, 3}) {
        const std::string key = "Slow/" + std::to_string(fps);
        Karaoke::ParseJSON(Text(json(phrase2)), key + "/Audio2");
        Karaoke::ParseJSON(Text(json(phrase3)), key + "/Audio3");
        labels.clear();
        MakeLabels({"sit", "on", "a", "bed", ".", "fall", "off", ".", "How", "many", "stay", "?"});
        karaoke->Run(labels, key + "/Audio1");
        controller->Play(std::vector<Handle<AudioClip>>{Clip("Audio1", 0.05f), Clip("10", 0.4f),
                                                        Clip("Audio2", 1.2f), Clip("8", 0.4f),
                                                        Clip("Audio3", 2.2f)});
        // The labels a listener has heard by position t of `clip`: a word counts from its start.
        const auto heard = [&](const std::string& clip, float t) {
            const auto upTo = [t](const std::vector<Timed>& words) {
                int n = 0;
                for (const Timed& w : words) n += w.start <= t;
                return n;
            };
            if (clip == "Audio1" || clip == "10") return 0;
            if (clip == "Audio2") return upTo(phrase2);
            if (clip == "8") return 4;  // "sit on a bed"
            const int n = upTo(phrase3);
            return 4 + n + (n >= 1) + (n >= 3);  // each "." goes along with the word after it
        };
        bool heardAll = false;
        for (int frame = 0; frame < 8 * fps && !heardAll; ++frame) {
            engine.StepFrames(1, 1.0f / static_cast<float>(fps));
            heardAll = Coloured() == static_cast<int>(labels.size());
            if (!source->IsPlaying() || !source->Clip()) continue;
            const std::string clip = source->Clip()->Name();
            EXPECT_EQ(Coloured(), heard(clip, source->PlaybackTime()))
                << fps << " fps, " << clip << " at " << source->PlaybackTime() << " s";
        }
        EXPECT_TRUE(heardAll) << fps << " fps";
        EXPECT_FALSE(karaoke->IsRunning()) << fps << " fps";
    }
}

TEST_F(KaraokeTest, UntimedClipsAndZeroLengthPhrasesColourNothing) {
    // Start equals end, so the phrase has no duration over which its word could be spread.
    Karaoke::ParseJSON(Text(R"({"data":[{"content":"a","start":0.1,"end":0.1}]})"), "Still/0/Audio1");
    MakeLabels({"a", "b"});
    // Clip 3 has no timing file: nothing finishes the colouring either.
    EXPECT_EQ(PlayTask("Still/0", FiveClips(0.3f, 0.3f, 0.3f)), (std::vector<int>{0}));
}

TEST_F(KaraokeTest, StopWithinTheStartDelayStaysStopped) {
    Karaoke::ParseJSON(Text(R"({"data":[{"content":"a","start":0.0,"end":0.5}]})"), "Halt/0/Audio1");
    MakeLabels({"a"});
    karaoke->Run(labels, "Halt/0/Audio1");
    // Half of the 60-frame delay. The 60 frames after Stop go past the moment at which a start
    // still pending would have set the karaoke running.
    engine.StepFrames(30);
    karaoke->Stop();
    engine.StepFrames(60);
    EXPECT_FALSE(karaoke->IsRunning());
}

TEST_F(KaraokeTest, MalformedTimingFilesAreLoggedOnceAndKeepTheirCompletePhrases) {
    struct Case {
        std::string text;
        // Part of the one expected error message; empty means that nothing may be logged.
        std::string logged;
        std::size_t phrases;
    };
    // The position of a case becomes part of its key, and the fourth case expects 'Bad/3/Audio1'
    // in its message, so cases cannot be reordered or inserted before it without changing that
    // text. In that case the string "1" as a start ends the parsing: phrase 0 is kept, and phrase
    // 2 is dropped although it is complete. The last case shows that an unknown field is ignored.
    const std::vector<Case> cases = {
        {"{not json", "is not JSON", 0},
        {R"({"items":[]})", "has no \"data\" array", 0},
        {R"({"data":{"content":"a"}})", "has no \"data\" array", 0},
        {R"({"data":[{"content":"a","start":0,"end":1},{"content":"b","start":"1","end":2},
                     {"content":"c","start":2,"end":3}]})",
         "phrase 1 of timing file 'Bad/3/Audio1' lacks", 1},
        {R"({"data":[{"content":"a b","start":0,"end":1,"extra":true}]})", "", 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string key = "Bad/" + std::to_string(i) + "/Audio1";
        LogCapture log;
        Karaoke::ParseJSON(Text(cases[i].text), key);
        Karaoke::ParseJSON(Text(cases[i].text), key);  // a key already held is not parsed again
        EXPECT_EQ(log.Entries().size(), cases[i].logged.empty() ? 0u : 1u) << cases[i].text;
        if (!cases[i].logged.empty()) {
            EXPECT_EQ(log.CountContaining(LogLevelKind::Error, cases[i].logged), 1);
        }
        // Even unusable text leaves its key in the store with an empty list, which is why the
        // second parse logs nothing. The assertion also guards at(), which throws for an absent
        // key.
        ASSERT_EQ(Karaoke::Phrases().count(key), 1u);
        EXPECT_EQ(Karaoke::Phrases().at(key).size(), cases[i].phrases) << cases[i].text;
    }
    // A null asset, unlike malformed text, leaves no entry under its key.
    Karaoke::ParseJSON(nullptr, "Bad/none/Audio1");
    EXPECT_EQ(Karaoke::Phrases().count("Bad/none/Audio1"), 0u);
}

TEST_F(KaraokeTest, PunctuationLabelsAreUnicodePunctuationButNotMathsSigns) {
    for (const char* p : {"?", ".", ",", "!", "-", "(", "\"", "\xE2\x80\x94", "\xC2\xBF"})
        EXPECT_TRUE(Karaoke::IsPunctuationLabel(p)) << p;
    // The last two are not UTF-8: a cut dash and a lone continuation byte.
    for (const char* s : {"+", "=", "\xE2\x88\x92", "a", "3", "", "?!", "<", "$", "\xE2\x80", "\xBF"})
        EXPECT_FALSE(Karaoke::IsPunctuationLabel(s)) << s;
}

}  // namespace
}  // namespace ss
