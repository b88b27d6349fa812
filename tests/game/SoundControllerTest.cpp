/*
 * Plays short generated clips through a SoundController and checks which slots it announces, in
 * which frame, and what the audio source is doing at that moment. A sequence waits for its delay,
 * then announces each clip's index as the clip starts; feedback sounds and restarts announce -1
 * instead. The fixture's listener logs every announcement with its frame number, so the tests can
 * tell timing errors from ordering errors. Time is advanced by stepping the engine, which makes
 * the frame counts exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/SoundController.h"
#include "platform/assets/Asset.h"
#include "platform/audio/Audio.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ss {
namespace {

// Makes a clip of constant samples whose length is exact: 0.1 s at 8000 per second is 800 samples.
// Adding a half before the cast rounds to the nearest count, so a float product just under 800
// does not lose a sample.
Handle<AudioClip> Clip(const std::string& name, float seconds = 0.1f) {
    const auto frames = static_cast<std::size_t>(seconds * 8000 + 0.5f);
    AudioClip& clip = AssetStore::Create<AudioClip>(std::vector<std::int16_t>(frames, 500), 8000, 1);
    clip.SetName(name);
    return clip;
}

// A task's five clips of 0.1 s (six frames at 60 per second each), played through the null device.
class SoundControllerTest : public ::testing::Test {
  protected:
    SoundControllerTest() {
        Audio::Open(false);
        for (const char* name : {"Audio1", "3", "Audio2", "5", "Audio3"}) task.push_back(Clip(name));
        controller.correctAnswer = Clip("correct", 0.5f);
        controller.incorrectAnswer = Clip("incorrect", 0.5f);
        controller.listener = &ears.AddComponent<AudioListener>();
        controller.ClipStartPlaying.Add([this](int slot) {
            events.emplace_back(Time::FrameCount(), slot);
            // The source must already hold the new clip when its slot is announced, so the name is
            // read inside the event. Feedback and restarts, announced as -1, are left out of this
            // list.
            if (slot >= 0) startedClips.push_back(source.Clip() ? source.Clip()->Name() : "none");
        });
    }
    // The body runs before the members are destroyed, so the engine and the clip handles still
    // exist while audio, assets and application state are cleared for the next test.
    ~SoundControllerTest() override {
        Audio::Close();
        AssetStore::Clear();
        Application::Reset();
    }
    std::vector<int> Slots() const {
        std::vector<int> out;
        for (const auto& e : events) out.push_back(e.second);
        return out;
    }
    /// Steps until the slot has been announced (or a bounded number of frames has gone by).
    void StepUntilSlot(int slot) {
        // Only the latest announcement is compared, so the loop ends in the very frame the slot
        // starts, with its clip still playing. The limit of 600 frames is ten seconds, far longer
        // than the delay and five clips take.
        for (int i = 0; i < 600 && (Slots().empty() || Slots().back() != slot); ++i) engine.Step(1.0f / 60);
        ASSERT_EQ(Slots().back(), slot);
    }

    // The order of these members matters: the nodes are created from the engine and the components
    // from the nodes, and members are initialised in the order they are declared.
    Engine engine;
    Node& ears = engine.CreateNode("ears");
    Node& node = engine.CreateNode("sound");
    AudioSource& source = node.AddComponent<AudioSource>();
    SoundController& controller = node.AddComponent<SoundController>();
    SoundController::Clips task;
    std::vector<std::pair<std::int64_t, int>> events;  // (frame, slot)
    std::vector<std::string> startedClips;
};

TEST_F(SoundControllerTest, FiveClipsAreAnnouncedOnceEachInOrderAfterTheDelay) {
    controller.Play(task);
    engine.StepFrames(59);
    EXPECT_TRUE(events.empty()) << "nothing before the one-second delay";
    // Together with the 59 frames before, this makes 119. The fifth clip starts in frame 84 and
    // lasts six frames, so the whole sequence has ended by then.
    engine.StepFrames(60);

    // Each clip starts in the frame the one before it ends.
    EXPECT_EQ(events,
              (std::vector<std::pair<std::int64_t, int>>{{60, 0}, {66, 1}, {72, 2}, {78, 3}, {84, 4}}));
    EXPECT_EQ(startedClips, (std::vector<std::string>{"Audio1", "3", "Audio2", "5", "Audio3"}));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.Clip()) << "the last clip is taken out of the source";

    // The sequence stays for a replay; the natural end announces nothing more, a feedback sound does.
    controller.PlayCorrect();
    EXPECT_EQ(Slots().back(), -1);
    EXPECT_EQ(source.Clip()->Name(), "correct");
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundControllerTest, AnEmptySlotIsSkippedWithAWarning) {
    task[2] = nullptr;
    LogCapture log;
    controller.Play(0, task);
    engine.StepFrames(60);
    // The slots after the gap keep their own numbers: 3 and 4 do not move up to 2 and 3, so a
    // listener can still tell which clip is meant.
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "SoundHelper: clip at position 2 is null!"), 1);
}

TEST_F(SoundControllerTest, FeedbackSoundEndsTheSequence) {
    controller.Play(task);
    StepUntilSlot(1);
    controller.PlayIncorrect();
    EXPECT_EQ(source.Clip()->Name(), "incorrect");
    // Long enough for the three remaining clips to have played, so their absence shows that the
    // sequence was ended and not merely delayed.
    engine.StepFrames(120);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, -1}));

    // StopTask has no sequence to end: the feedback sound plays on.
    controller.PlayCorrect();
    controller.StopTask();
    EXPECT_TRUE(source.IsPlaying());
}

// Both calls end the sequence, but they treat the current clip differently: StopTask silences it
// at once, StopPlayingProcess lets it run out. Three frames later, half a clip's length, it must
// still be heard.
TEST_F(SoundControllerTest, StopTaskStopsTheSourceStopPlayingProcessLetsTheClipFinish) {
    controller.Play(task);
    StepUntilSlot(1);
    controller.StopPlayingProcess();
    EXPECT_TRUE(source.IsPlaying());
    engine.StepFrames(3);
    EXPECT_TRUE(source.IsPlaying()) << "the clip plays to its end";
    engine.StepFrames(120);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1}));

    events.clear();
    controller.Play(0, task);
    StepUntilSlot(1);
    controller.StopTask();
    EXPECT_FALSE(source.IsPlaying());
    engine.StepFrames(120);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1}));
}

TEST_F(SoundControllerTest, RestartSoundReplaysTheSequenceAfterTheDelayUnlessReset) {
    controller.Play(task);
    StepUntilSlot(2);
    const std::int64_t restartFrame = Time::FrameCount();
    controller.RestartSound();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Slots().back(), -1);
    engine.StepFrames(120);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 2, -1, 0, 1, 2, 3, 4}));
    // Entries 0 to 3 are slots 0, 1, 2 and the -1 of the restart, so entry 4 is the first clip of
    // the replay. It comes 60 frames after the restart: the one-second delay is waited out again.
    EXPECT_EQ(events[4].first, restartFrame + 60);

    events.clear();
    // Reset forgets the stored sequence, so the restart after it still announces -1 but has
    // nothing to play.
    controller.Reset();
    controller.RestartSound();
    engine.StepFrames(120);
    EXPECT_EQ(Slots(), (std::vector<int>{-1}));
    EXPECT_FALSE(source.IsPlaying());
}

// An empty sequence and a missing one differ: the empty one is stored in clips, while the missing
// one leaves the stored clips untouched. Neither announces a slot.
TEST_F(SoundControllerTest, EmptyOrMissingSequencePlaysNothing) {
    controller.Play(SoundController::Clips{});
    engine.StepFrames(120);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(controller.clips.has_value());
    EXPECT_TRUE(controller.clips->empty());

    controller.clips = task;
    controller.Play(std::nullopt);  // keeps `clips`, starts nothing
    engine.StepFrames(120);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(controller.clips->size(), 5u);
}

TEST_F(SoundControllerTest, ApplicationPauseFreezesGameTimeAndRestoresItsScale) {
    Time::SetScale(0.5f);
    // The delay runs in game time: 0.5 s at scale 0.5 takes one real second, or 60 frames. That is
    // why the first slot comes after 59 + 1 frames once the pause is over.
    controller.Play(0.5f, task);  // one second of frames at half speed
    Application::SetPause(true);
    EXPECT_EQ(Time::Scale(), 0);
    engine.StepFrames(300);
    EXPECT_TRUE(events.empty()) << "the delay stands still while paused";

    Application::SetPause(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
    engine.StepFrames(59);
    EXPECT_TRUE(events.empty());
    engine.StepFrames(1);
    EXPECT_EQ(Slots(), (std::vector<int>{0}));

    // A pause during a clip holds the sequence: the next clip waits for the resume.
    Application::SetPause(true);
    engine.StepFrames(60);
    EXPECT_EQ(Slots(), (std::vector<int>{0}));
    Application::SetPause(false);
    // Six frames finish the clip although the scale is 0.5: slow game time stretches the delay,
    // not the sound.
    engine.StepFrames(6);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1}));

    // A resume without a pause before it leaves the scale alone.
    Application::SetPause(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(SoundControllerTest, MuteSoundTogglesTheSourceAndTheListener) {
    controller.MuteSound();
    EXPECT_TRUE(source.Mute());
    EXPECT_FALSE(controller.listener->Enabled());
    controller.MuteSound();
    EXPECT_FALSE(source.Mute());
    EXPECT_TRUE(controller.listener->Enabled());
}

// The new controller never gets a listener and warns once, not again in each of the three frames.
// The fixture's own controller had its listener set before the first step, so it stays silent.
TEST_F(SoundControllerTest, MissingListenerIsReportedOnceAtStart) {
    LogCapture log;
    Node& other = engine.CreateNode("voice");
    other.AddComponent<AudioSource>();
    other.AddComponent<SoundController>();
    engine.StepFrames(3);
    EXPECT_EQ(log.Count(LogLevelKind::Warning, "'voice (SoundController)' has invalid 'listener' value"), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, "'sound (SoundController)'"), 0);
}

}  // namespace
}  // namespace ss
