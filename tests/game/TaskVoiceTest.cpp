// One real task spoken through the SDL audio device (dummy driver) by the sound controller, with the
// karaoke colouring its word labels. The dummy driver consumes samples in real time, so frames are paced by
// the wall clock; every loop is bounded and nothing is asserted about time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

#include "../resources/TestFiles.h"
#include "game/Karaoke.h"
#include "game/SoundController.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "platform/render/FontCache.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/DataManager.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

/// What a task's five clips did on the sound controller, with the karaoke colouring its word labels.
struct Spoken {
    std::vector<int> started;                  // the slots in the order their clips started
    std::vector<std::string> words;            // the word labels
    std::vector<std::size_t> colouredAtFrame;  // per label, the frame it was coloured at (0: never)
};

/// Speaks `task` through a sound controller and a karaoke on labels of its words (the numbers and pictures
/// left out), stepping frames until everything is said and coloured or 30 seconds have passed. `paced`
/// waits for the wall clock between frames (the SDL device consumes its samples in real time).
Spoken Speak(Engine& engine, Task& task, bool paced) {
    task.Init();
    Node& node = engine.CreateNode("sound");
    AudioSource& source = node.AddComponent<AudioSource>();
    SoundController& controller = node.AddComponent<SoundController>();
    Karaoke& karaoke = node.AddComponent<Karaoke>();
    karaoke.Source = source;
    Spoken spoken;
    std::vector<Label*> labels;
    const std::vector<std::string> words = TaskText::SplitWords(task.Text());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        if (words[i].find("#ICON") != std::string::npos || index == task.FirstNumberIndex() ||
            index == task.SecondNumberIndex())
            continue;
        Label& label = node.CreateChild(words[i]).AddComponent<Label>();
        label.SetText(words[i]);
        labels.push_back(&label);
        spoken.words.push_back(words[i]);
    }
    controller.ClipStartPlaying.Add([&](int slot) { spoken.started.push_back(slot); });
    spoken.colouredAtFrame.assign(labels.size(), 0);
    karaoke.Run(labels, task.GetTaskName() + "/Audio1");
    controller.Play(task.Audio());
    const auto frame = std::chrono::microseconds(1000000 / 60);
    for (std::size_t f = 1; f < 60 * 30; ++f) {
        const auto next = std::chrono::steady_clock::now() + frame;
        engine.StepFrames(1);
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (spoken.colouredAtFrame[i] == 0 && labels[i]->GetColor() == karaoke.ReadColor)
                spoken.colouredAtFrame[i] = f;
        if (spoken.started.size() == 5 && !source.IsPlaying() && karaoke.LabelsLeft() == 0) break;
        if (paced) std::this_thread::sleep_until(next);
    }
    return spoken;
}

void ExpectEveryWordColouredInOrder(const Spoken& spoken) {
    for (std::size_t i = 0; i < spoken.words.size(); ++i) {
        EXPECT_NE(spoken.colouredAtFrame[i], 0u)
            << "label " << i << " '" << spoken.words[i] << "' never coloured";
        if (i > 0) {
            EXPECT_LE(spoken.colouredAtFrame[i - 1], spoken.colouredAtFrame[i])
                << "label " << i << " out of order";
        }
    }
    // The first word is coloured while the first phrase plays, not all at once at the end.
    EXPECT_LT(spoken.colouredAtFrame.front(), spoken.colouredAtFrame.back());
}

void ResetGame() {
    DataManager::ResetInstance();
    PlayerInfo::ResetInstance();
    Preferences::Use(nullptr);
    Resources::Reset();
}

TEST(TaskVoice, RealTaskPlaysItsFiveClipsInOrderWhileWordsColourInOrder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!dynamic_cast<SdlAudioDevice*>(&Audio::Open(true))) {
        Audio::Close();
        GTEST_SKIP() << "the SDL audio device does not open here, even with the dummy driver";
    }
    Preferences::Use(std::make_unique<MemoryPreferencesStore>());
    PlayerInfo::ResetInstance();
    DataManager::ResetInstance();
    Resources::Reset();
    {
        Engine engine;
        Task* task = DataManager::Instance().Find(Activities::X1PLUSX2Type, 2);
        ASSERT_NE(task, nullptr) << "no task X1PLUSX2Type/2 in " << Resources::Folder();
        const Spoken spoken = Speak(engine, *task, true);
        ASSERT_GE(spoken.words.size(), 5u);
        EXPECT_EQ(spoken.started, (std::vector<int>{0, 1, 2, 3, 4}));
        ExpectEveryWordColouredInOrder(spoken);
    }
    Audio::Close();
    FontCache::Clear();
    ResetGame();
}

// The last phrase's clip replaced by bytes that decode to nothing: the phrase plays as silence of its
// length, so its words still light up in their time, and the clip is not reported at every play.
TEST(TaskVoice, UnreadablePhraseClipKeepsItsWordsTiming) {
    LogCapture loggedErrors;  // the errors this test provokes, checked at its end
    const std::filesystem::path real = STARSUMS_BUILD_RESOURCES;
    const std::optional<JsonValue> database = JsonValue::Parse([&] {
        std::ifstream in(real / "Data" / "DataBase.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    ASSERT_TRUE(database);
    JsonValue task = database->Get("x1plusx2Tasks").Elements().at(2);
    ASSERT_EQ(task.GetInt("id"), 2);
    JsonValue document = JsonValue::MakeObject();
    for (const char* list : {"x1plusx2Tasks", "x1minusx2Tasks", "x1plusquestionTasks", "questionplusx1Tasks",
                             "x1minusquestionTasks", "questionminusx1Tasks"})
        document.Set(list, JsonValue::MakeArray());
    JsonValue plus = JsonValue::MakeArray();
    plus.Append(std::move(task));
    document.Set("x1plusx2Tasks", std::move(plus));
    testing::TempFolder folder("unreadable-clip");
    folder.Write("Data/DataBase.json", document.Dump());
    std::filesystem::copy(real / "Numbers", folder.Path() / "Numbers");
    std::filesystem::create_directories(folder.Path() / "Tasks" / "X1PLUSX2Type");
    std::filesystem::copy(real / "Tasks" / "X1PLUSX2Type" / "2",
                          folder.Path() / "Tasks" / "X1PLUSX2Type" / "2");
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(3000);
    for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
    folder.Write("Tasks/X1PLUSX2Type/2/Audio3.opus", noise);

    Audio::Open(false);
    Preferences::Use(std::make_unique<MemoryPreferencesStore>());
    PlayerInfo::ResetInstance();
    DataManager::ResetInstance();
    Resources::SetFolder(folder.Path());
    Resources::Reset();
    {
        Engine engine;
        LogCapture log;
        Task* found = DataManager::Instance().Find(Activities::X1PLUSX2Type, 2);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, "can't load clip 'Tasks/X1PLUSX2Type/2/Audio3'"),
                  1);
        const Spoken spoken = Speak(engine, *found, false);
        EXPECT_EQ(spoken.started, (std::vector<int>{0, 1, 2, 3, 4}));
        ExpectEveryWordColouredInOrder(spoken);
        EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, "is null"), 0);
    }
    Audio::Close();
    Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    ResetGame();
    EXPECT_EQ(
        loggedErrors.Count(
            LogLevelKind::Error,
            "Resources: 'Tasks/X1PLUSX2Type/2/Audio3' is damaged or not a Ogg Opus sound (Audio3.opus)"),
        1);
}

}  // namespace
}  // namespace ss
