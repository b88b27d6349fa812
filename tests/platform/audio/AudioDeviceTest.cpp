#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "AudioTestSupport.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

/// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class DriverOverride {
  public:
    explicit DriverOverride(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverOverride() {
        if (previous)
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    std::optional<std::string> previous;
};

class AudioDeviceTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Audio::Close();
        AssetStore::Clear();
    }
};

// The dummy driver runs the mixing callback without hardware: the audio clock moves and the playing
// source's position follows the samples consumed. Only progress is checked, never its pace.
TEST_F(AudioDeviceTest, SdlDeviceMixesInItsCallbackUnderTheDummyDriver) {
    DriverOverride driver("dummy");
    AudioDevice& device = Audio::Open(true);
    ASSERT_EQ(device.Name(), "sdl");
    EXPECT_TRUE(device.OutputRate() == 48000 || device.OutputRate() == 44100) << device.OutputRate();

    Engine engine;
    AudioSource& source = engine.CreateNode("speaker").AddComponent<AudioSource>();
    source.SetClip(testing::MakeClip("tone", 30, 22050, 2));
    source.Play();
    for (int i = 0; i < 1000 && (source.PlaybackTime() <= 0 || device.ConsumedFrames() == 0); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.Step(1.0f / 60);
    }
    EXPECT_GT(device.ConsumedFrames(), 0u);
    EXPECT_GT(source.PlaybackTime(), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
}

TEST_F(AudioDeviceTest, FallsBackToTheNullDeviceWithOneWarning) {
    DriverOverride driver("nonexistent");
    LogCapture log;
    AudioDevice& device = Audio::Open(true);
    EXPECT_EQ(device.Name(), "null");
    EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, "using the null device"), 1);
    EXPECT_EQ(log.Entries().size(), 1u);

    // Sound goes on in frame time.
    Engine engine;
    AudioSource& source = engine.CreateNode("speaker").AddComponent<AudioSource>();
    source.SetClip(testing::MakeClip("tone", 1));
    source.Play();
    engine.StepFrames(6, 0.05f);
    EXPECT_NEAR(source.PlaybackTime(), 0.3, 1e-4);
}

// Opened in the background: the null device plays at once, a source started on it carries over to the SDL
// device when the host's frame takes it up, and a failed open leaves the null device with one warning.
TEST_F(AudioDeviceTest, BackgroundOpenPlaysOnTheNullDeviceUntilTheDeviceIsReady) {
    {
        DriverOverride driver("dummy");
        LogCapture log;
        Audio::OpenInBackground();
        EXPECT_EQ(Audio::Device().Name(), "null");
        EXPECT_TRUE(Audio::Opening());
        Engine engine;
        AudioSource& source = engine.CreateNode("speaker").AddComponent<AudioSource>();
        source.SetClip(testing::MakeClip("tone", 30));
        source.Play();
        engine.StepFrames(6, 0.05f);
        EXPECT_TRUE(Audio::FinishOpening(true));
        EXPECT_FALSE(Audio::Opening());
        EXPECT_FALSE(Audio::FinishOpening(true)) << "nothing left to take up";
        EXPECT_EQ(Audio::Device().Name(), "sdl");
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_GE(source.PlaybackTime(), 0.3f - 1e-4f) << "it carries on from where it stood";
        EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, ""), 0);
    }
    {
        DriverOverride driver("nonexistent");
        LogCapture log;
        Audio::OpenInBackground();
        while (!Audio::FinishOpening()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(Audio::Device().Name(), "null");
        EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, "using the null device"), 1);
    }
    {
        // Closing, or choosing another device, while the open runs waits for it and keeps nothing of it.
        DriverOverride driver("dummy");
        Audio::OpenInBackground();
        Audio::Close();
        EXPECT_FALSE(Audio::Opening());
        EXPECT_EQ(Audio::Device().Name(), "null");
        Audio::OpenInBackground();
        Audio::Open(false);
        EXPECT_FALSE(Audio::FinishOpening(true));
        EXPECT_EQ(Audio::Device().Name(), "null");
    }
}

TEST_F(AudioDeviceTest, NullDeviceOnRequestAndWithoutOpen) {
    LogCapture log;
    EXPECT_EQ(Audio::Device().Name(), "null");
    EXPECT_EQ(Audio::Open(false).Name(), "null");
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace ss
