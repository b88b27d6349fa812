/*
 * Drives an AudioSource through engine frames and checks what it reports and what is heard, on two
 * different clocks. On the null device the position moves by the delta given to each engine step.
 * On ManualDevice it moves only as the test renders samples, and a step just carries state across.
 * The fixtures build engine, node and source first, then install the device in SetUp. TearDown
 * closes the device and restores the static listener and application state while those objects
 * still exist.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

using testing::MakeClip;
using testing::ManualDevice;

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override { Audio::Open(false); }
    void TearDown() override {
        Audio::Close();
        AssetStore::Clear();
        AudioListener::SetVolume(1);
        AudioListener::SetPause(false);
        Application::Reset();
    }
    // Declaration order matters: node is created from engine and source from node, so each
    // initializer needs the member above it.
    Engine engine;
    Node& node = engine.CreateNode("speaker");
    AudioSource& source = node.AddComponent<AudioSource>();
};

// On the null device a clip advances by each frame's unscaled delta and stops in the frame its length is
// reached, also while game time stands still.
TEST_F(AudioSourceTest, NullDeviceAdvancesWithFramesAndStopsAtTheEnd) {
    struct Case {
        float delta, length, timeScale;
        int endFrame;
    };
    // The end frame is length over delta: 0.5 s at 1/60 s per frame gives 30, 0.1 s at 0.02 s
    // gives 5. The last case sets the time scale to 0 and must still end, at frame 60.
    for (const Case c : {Case{1.0f / 60, 0.5f, 1, 30}, Case{1.0f / 30, 0.5f, 1, 15}, Case{0.02f, 0.1f, 1, 5},
                         Case{1.0f / 60, 1.0f, 0, 60}}) {
        SCOPED_TRACE(::testing::Message() << "delta " << c.delta << ", length " << c.length);
        Time::SetScale(c.timeScale);
        source.SetClip(MakeClip("tone", c.length));
        source.Play();
        for (int frame = 1; frame < c.endFrame; ++frame) {
            engine.Step(c.delta);
            ASSERT_TRUE(source.IsPlaying()) << "frame " << frame;
            EXPECT_NEAR(source.PlaybackTime(), frame * c.delta, 1e-4);
        }
        engine.Step(c.delta);
        EXPECT_FALSE(source.IsPlaying());
        // A clip that ran out reads as position 0, not as its length.
        EXPECT_EQ(source.PlaybackTime(), 0);
    }
}

TEST_F(AudioSourceTest, LoopPositionStopPauseAndClipChange) {
    source.SetClip(MakeClip("tone", 0.1f));
    source.SetLoop(true);
    source.Play();
    // Eight steps of 0.02 s make 0.16 s; one wrap of the 0.1 s loop leaves 0.06 s.
    engine.StepFrames(8, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.06, 1e-4);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    engine.StepFrames(5, 0.02f);
    EXPECT_NEAR(source.PlaybackTime(), 0.06, 1e-4);
    source.UnPause();
    engine.Step(0.02f);
    EXPECT_NEAR(source.PlaybackTime(), 0.08, 1e-4);

    source.SetPlaybackTime(5);  // clamped to the length: wraps at once
    engine.Step(0.02f);
    EXPECT_NEAR(source.PlaybackTime(), 0.02, 1e-4);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);

    // Set while stopped, the position is where the next Play starts; another clip rewinds and stops.
    source.SetLoop(false);
    source.SetPlaybackTime(0.05f);
    source.Play();
    engine.Step(0.02f);
    EXPECT_NEAR(source.PlaybackTime(), 0.07, 1e-4);
    // The new clip is as long as the old one, so 0.07 s would still fit in it; the rewind comes
    // from the change of clip alone.
    source.SetClip(MakeClip("other", 0.1f));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, DelayedPlayWaitsInUnscaledTimeThenPlays) {
    source.SetClip(MakeClip("tone", 0.1f));
    Time::SetScale(0);
    source.PlayDelayed(0.25f);
    // A source waiting out its delay already counts as playing.
    EXPECT_TRUE(source.IsPlaying());
    engine.StepFrames(5, 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0, 1e-6);
    // Five steps used up the 0.25 s delay, so this sixth is the first to move the clip, to 0.05 s.
    // The seventh reaches 0.1 s, the clip's length, and ends it.
    engine.Step(0.05f);
    EXPECT_NEAR(source.PlaybackTime(), 0.05, 1e-4);
    engine.Step(0.05f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipAndDisablingStops) {
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(MakeClip("tone", 1));
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Enabling again does not resume the stopped clip; playback returns below only once
    // play-on-awake is set and the node is reactivated.
    source.SetEnabled(true);
    engine.StepFrames(3);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPlayOnAwake(true);
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

// Through a device the test clocks by hand: what is heard follows mute, volume and the listener.
class AudioSourceMixTest : public AudioSourceTest {
  protected:
    // Replaces the base SetUp, so the null device is not opened here. The raw pointer must be
    // taken before the move, which leaves the unique_ptr empty.
    void SetUp() override {
        auto owned = std::make_unique<ManualDevice>(8000);
        device = owned.get();
        Audio::Use(std::move(owned));
    }
    ManualDevice* device = nullptr;  // not owning: Audio owns it until TearDown
    Node& ears = engine.CreateNode("ears");
};

TEST_F(AudioSourceMixTest, MuteVolumeAndListenerDecideWhatIsHeard) {
    source.SetClip(MakeClip("tone", 1, 8000, 1, 10000));
    source.Play();
    EXPECT_EQ(device->RenderPeak(80), 0) << "no listener in the scene";

    AudioListener& listener = ears.AddComponent<AudioListener>();
    // Listener changes are followed by a step before rendering, while the source's own mute and
    // volume are heard in the very next render.
    engine.Step(0.01f);
    EXPECT_NEAR(device->RenderPeak(80), 10000, 1);

    source.SetMute(true);
    EXPECT_EQ(device->RenderPeak(80), 0);
    engine.Step(0.01f);
    // Three renders of 80 frames at 8000 Hz make 0.03 s, the silent ones included; the steps add
    // nothing on this clock.
    EXPECT_NEAR(source.PlaybackTime(), 0.03, 1e-6) << "a muted source plays on";
    source.SetMute(false);
    source.SetVolume(0.5f);
    EXPECT_NEAR(device->RenderPeak(80), 5000, 1);
    AudioListener::SetVolume(0.5f);
    engine.Step(0.01f);
    // Source and listener volume multiply: 10000 * 0.5 * 0.5 = 2500.
    EXPECT_NEAR(device->RenderPeak(80), 2500, 1);

    listener.SetEnabled(false);
    engine.Step(0.01f);
    EXPECT_EQ(device->RenderPeak(80), 0);
    listener.SetEnabled(true);

    AudioListener::SetPause(true);
    engine.Step(0.01f);
    // Read after the step that brings the pause to the voice. Unlike mute, a listener pause holds
    // the position through the next render, yet the source still reports that it is playing, which
    // it does not after its own Pause.
    const float held = source.PlaybackTime();
    EXPECT_EQ(device->RenderPeak(80), 0);
    engine.Step(0.01f);
    EXPECT_EQ(source.PlaybackTime(), held);
    EXPECT_TRUE(source.IsPlaying());
    AudioListener::SetPause(false);
    Application::SetPause(true);
    engine.Step(0.01f);
    EXPECT_EQ(device->RenderPeak(80), 0);
    Application::SetPause(false);
    engine.Step(0.01f);
    EXPECT_GT(device->RenderPeak(80), 0);
}

TEST_F(AudioSourceMixTest, OneShotsOverlapBesideTheClipAndEndOnTheirOwn) {
    ears.AddComponent<AudioListener>();
    // 0.01 s at 8000 Hz is 80 frames, so the two renders of 40 below use up both one-shots
    // exactly.
    AudioClip& ding = MakeClip("ding", 0.01f, 8000, 1, 3000);
    source.SetClip(MakeClip("tone", 1, 8000, 1, 1000));
    source.Play();
    source.PlayOneShot(ding);
    source.PlayOneShot(ding, 0.5f);
    EXPECT_EQ(source.OneShotCount(), 2u);
    EXPECT_NEAR(device->RenderPeak(40), 1000 + 3000 + 1500, 2);
    EXPECT_NEAR(device->RenderPeak(40), 1000 + 3000 + 1500, 2);
    device->RenderPeak(40);  // 120 frames: past the 80 of the one-shots
    // The one-shot count is checked after a frame step; by then only the clip's own voice is left
    // on the device.
    engine.Step(0.01f);
    EXPECT_EQ(source.OneShotCount(), 0u);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(device->RenderPeak(40), 1000, 1);
    EXPECT_EQ(device->VoiceCount(), 1u);

    source.PlayOneShot(ding);
    source.Stop();
    EXPECT_EQ(device->VoiceCount(), 0u) << "Stop ends the one-shots too";
}

TEST_F(AudioSourceTest, ReplacingTheDeviceCarriesPlayingSourcesOver) {
    AudioClip& tone = MakeClip("tone", 1);
    source.SetClip(tone);
    source.Play();
    engine.StepFrames(10, 0.01f);
    // Opening again replaces the device in mid-clip: 0.1 s played before and 0.1 s after must add
    // up to 0.2 s.
    Audio::Open(false);
    engine.StepFrames(10, 0.01f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.2, 1e-4);

    // The clip may even go away while it plays: the voice keeps its samples, the source keeps going.
    AssetStore::Destroy(tone);
    engine.StepFrames(10, 0.01f);
    EXPECT_NEAR(source.PlaybackTime(), 0.3, 1e-4);
}

TEST_F(AudioSourceTest, SceneDumpFieldsShowTheState) {
    source.SetClip(MakeClip("Audio1", 1));
    source.SetVolume(2);
    source.Play();
    engine.StepFrames(6, 0.05f);
    EXPECT_EQ(Reflection::ToText(Reflection::Get(source, "clip")), "Audio1");
    EXPECT_EQ(std::get<bool>(Reflection::Get(source, "playing")), true);
    EXPECT_NEAR(std::get<float>(Reflection::Get(source, "time")), 0.3, 1e-4);
    // The volume of 2 set above reads back as 1, the upper limit.
    EXPECT_EQ(std::get<float>(Reflection::Get(source, "volume")), 1);
    EXPECT_TRUE(Reflection::Set(source, "mute", FieldValue(true)));
    EXPECT_TRUE(source.Mute());
    EXPECT_TRUE(Reflection::Set(source, "time", FieldValue(0.5f)));
    EXPECT_NEAR(source.PlaybackTime(), 0.5, 1e-6);
    // "playing" can be read but not written, so Set reports false, whereas "mute" and "time" reach
    // the source.
    EXPECT_FALSE(Reflection::Set(source, "playing", FieldValue(false)));
}

}  // namespace
}  // namespace ss
