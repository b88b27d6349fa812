/*
 * Checks how the spoken-tasks and volume choices reach the source that a SoundController plays
 * through. The fixture installs an in-memory preferences store, opens the audio and records slot
 * and heard volume in a ClipStartPlaying callback. One test sets the choices, plays a two-clip
 * task and then the feedback clip; the other reads stored choices back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ParentsOptions.h"
#include "game/SoundController.h"
#include "platform/assets/Asset.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"

namespace ss {
namespace {

// The clip belongs to AssetStore until the fixture clears it. Its 800 samples at 8000 a second
// last 0.1 s.
Handle<AudioClip> Clip(const std::string& name) {
    AudioClip& clip = AssetStore::Create<AudioClip>(std::vector<std::int16_t>(800, 500), 8000, 1);
    clip.SetName(name);
    return clip;
}

// The grown-ups' choices as the task's sound plays them: the spoken-tasks choice decides whether a
// task's phrases are heard; feedback sounds always are; the volume scales everything.
class SpokenTasksTest : public ::testing::Test {
  protected:
    SpokenTasksTest() {
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        Audio::Open(false);
        controller.correctAnswer = Clip("correct");
        controller.listener = &node.AddComponent<AudioListener>();
        controller.ClipStartPlaying.Add([this](int slot) { heard.emplace_back(slot, source.HeardVolume()); });
    }
    // The body runs before the members are destroyed, so the engine and its nodes still exist
    // here. The listener's volume is static and would otherwise carry over into the next test.
    ~SpokenTasksTest() override {
        AudioListener::SetVolume(1);
        Audio::Close();
        AssetStore::Clear();
        Preferences::Use(nullptr);
        Application::Reset();
    }
    Engine engine;
    // Declaration order matters: the node needs the engine, and both components need the node.
    Node& node = engine.CreateNode("sound");
    AudioSource& source = node.AddComponent<AudioSource>();
    SoundController& controller = node.AddComponent<SoundController>();
    std::vector<std::pair<int, float>> heard;  // (slot, heard volume as the clip starts)
};

TEST_F(SpokenTasksTest, TasksPlaySilentlyWhenNotSpokenAndFeedbackIsStillHeard) {
    struct Case {
        bool spoken;
        float volume;
        float phraseHeard, feedbackHeard;
    };
    for (const Case& c : {Case{true, 1, 1, 1}, Case{false, 1, 0, 1}, Case{true, 0.25f, 0.25f, 0.25f},
                          Case{false, 0.5f, 0, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.spoken) + " " + std::to_string(c.volume));
        ParentsOptions::Instance().SetSpokenTasks(c.spoken);
        ParentsOptions::Instance().SetSoundVolume(c.volume);
        ParentsOptions::Instance().ApplySoundVolume();
        heard.clear();
        controller.Play(0, SoundController::Clips{Clip("Audio1"), Clip("3")});
        // At 60 frames a second this is about 0.07 s, less than the 0.1 s clip, so the phrase is
        // still playing at the checks below.
        engine.StepFrames(4);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0].first, 0);
        EXPECT_TRUE(source.IsPlaying()) << "the phrase plays, so the words still light up in step";
        EXPECT_FLOAT_EQ(heard[0].second, c.phraseHeard);
        controller.PlayCorrect();
        EXPECT_FLOAT_EQ(source.HeardVolume(), c.feedbackHeard);
        // Lets the 0.1 s sounds run out, so the next case starts on a quiet source.
        engine.StepFrames(30);
    }
}

TEST_F(SpokenTasksTest, StoredChoicesReadBackClampedAndDefaultToSpokenAtFullVolume) {
    EXPECT_TRUE(ParentsOptions::Instance().SpokenTasks());
    EXPECT_FLOAT_EQ(ParentsOptions::Instance().SoundVolume(), 1);
    EXPECT_EQ(ParentsOptions::Instance().Language(), "");  // the device's language
    // Out-of-range volumes move to the nearest end of 0 to 1: 3 reads back as 1, and -1 as 0.
    ParentsOptions::Instance().SetSoundVolume(3);
    EXPECT_FLOAT_EQ(ParentsOptions::Instance().SoundVolume(), 1);
    ParentsOptions::Instance().SetSoundVolume(-1);
    EXPECT_FLOAT_EQ(ParentsOptions::Instance().SoundVolume(), 0);
    ParentsOptions::Instance().SetLanguage("de");
    EXPECT_EQ(ParentsOptions::Instance().Language(), "de");
}

}  // namespace
}  // namespace ss
