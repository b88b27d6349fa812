// One real task spoken through the SDL audio device (dummy driver) by the sound controller, with the
// karaoke colouring its word labels. The dummy driver consumes samples in real time, so frames are paced by
// the wall clock; every loop is bounded and nothing is asserted about time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "game/Karaoke.h"
#include "game/SoundController.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

// The order of setup matters: the audio driver is chosen first, then storage and the shared
// instances are reset, and only then is the task looked up and played.
TEST(TaskVoice, RealTaskPlaysItsFiveClipsInOrderWhileWordsColourInOrder) {
    // SDL reads this variable when its audio starts, so it has to be set before Audio::Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The cast tells whether Audio::Open really gave the SDL device. If it did not, audio is
    // closed again before the test is skipped.
    if (!dynamic_cast<SdlAudioDevice*>(&Audio::Open(true))) {
        Audio::Close();
        GTEST_SKIP() << "the SDL audio device does not open here, even with the dummy driver";
    }
    Preferences::Use(std::make_unique<MemoryPreferencesStore>());
    PlayerInfo::ResetInstance();
    DataManager::ResetInstance();
    Resources::Reset();
    {
        // The inner scope destroys the engine, and the nodes in it, before the shared audio, fonts
        // and data are torn down below.
        Engine engine;
        Task* task = DataManager::Instance().Find(Activities::X1PLUSX2Type, 2);
        ASSERT_NE(task, nullptr) << "no task X1PLUSX2Type/2 in " << Resources::Folder();
        task->Init();

        Node& node = engine.CreateNode("sound");
        AudioSource& source = node.AddComponent<AudioSource>();
        SoundController& controller = node.AddComponent<SoundController>();
        Karaoke& karaoke = node.AddComponent<Karaoke>();
        karaoke.Source = source;
        std::vector<Label*> labels;
        const std::vector<std::string> words = TaskText::SplitWords(task->Text());
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto index = static_cast<int32_t>(i);
            // Icon words and the task's two numbers get no label here, so a label's index can
            // differ from its word's index in the text.
            if (words[i].find("#ICON") != std::string::npos || index == task->FirstNumberIndex() ||
                index == task->SecondNumberIndex())
                continue;
            Label& label = node.CreateChild(words[i]).AddComponent<Label>();
            label.SetText(words[i]);
            labels.push_back(&label);
        }
        ASSERT_GE(labels.size(), 5u);

        std::vector<int> started;
        controller.ClipStartPlaying.Add([&](int slot) { started.push_back(slot); });
        // Zero means not coloured yet, which is why the frame counter below starts at 1.
        std::vector<std::size_t> colouredAtFrame(labels.size(), 0);
        karaoke.Run(labels, task->GetTaskName() + "/Audio1");
        controller.Play(task->Audio());
        // Integer division gives 16666 microseconds a frame.
        const auto frame = std::chrono::microseconds(1000000 / 60);
        // At most 1799 frames run, about 30 s, so a stalled device ends in failed checks and not
        // in a hang.
        for (std::size_t f = 1; f < 60 * 30; ++f) {
            // The deadline is taken before the step, so time spent in the step counts towards the
            // frame and not on top of it.
            const auto next = std::chrono::steady_clock::now() + frame;
            engine.StepFrames(1);
            for (std::size_t i = 0; i < labels.size(); ++i)
                if (colouredAtFrame[i] == 0 && labels[i]->GetColor() == karaoke.ReadColor)
                    colouredAtFrame[i] = f;
            // Silence alone would not do as an end, since the source may be silent before the last
            // clip has started. All five starts and an empty karaoke queue are needed as well.
            if (started.size() == 5 && !source.IsPlaying() && karaoke.LabelsLeft() == 0) break;
            std::this_thread::sleep_until(next);
        }
        EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4}));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_NE(colouredAtFrame[i], 0u)
                << "label " << i << " '" << labels[i]->Text() << "' never coloured";
            if (i > 0) {
                // Neighbouring words may be coloured in the same frame, so equal frames are
                // accepted.
                EXPECT_LE(colouredAtFrame[i - 1], colouredAtFrame[i]) << "label " << i << " out of order";
            }
        }
        // The first word is coloured while the first phrase plays, not all at once at the end.
        EXPECT_LT(colouredAtFrame.front(), colouredAtFrame.back());
    }
    Audio::Close();
    FontCache::Clear();
    DataManager::ResetInstance();
    PlayerInfo::ResetInstance();
    Preferences::Use(nullptr);
    Resources::Reset();
}

}  // namespace
}  // namespace ss
