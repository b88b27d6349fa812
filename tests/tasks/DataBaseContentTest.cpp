// The installed task database in the build's resources, read by the game's own code: every clip and timing
// file a task names loads, and every task's shown words, laid out as the equation output lays them out,
// meet its timing words one to one in the order the karaoke colours them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/Karaoke.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "tasks/DataManager.h"
#include "tasks/LevelChanger.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

using A = Activities;

// Runs against the real installed resources, with preferences in memory, so settings stored on the
// machine play no part. The singletons are reset around each test, and tests reach them through
// Instance() after SetUp has chosen the folder.
class DataBaseContent : public testing::Test {
  protected:
    void SetUp() override {
        Preferences::Use(std::make_unique<MemoryPreferencesStore>());
        PlayerInfo::ResetInstance();
        DataManager::ResetInstance();
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    }
    // Runs before the fixture's members are destroyed, so the engine still exists while the
    // singletons are reset. They are reset before the preferences store is withdrawn.
    void TearDown() override {
        DataManager::ResetInstance();
        PlayerInfo::ResetInstance();
        Preferences::Use(nullptr);
        Resources::Reset();
    }
    /// The word labels the equation output makes of the task's text, in reading order: pictures and the two
    /// numbers are not labels.
    static std::vector<std::string> WordLabels(const Task& task) {
        // Number positions count the split words, pictures included, so they are compared with the
        // index in words and not with the size of labels. For the words 3, +, 5 with number
        // indices 0 and 2, the result is just "+".
        std::vector<std::string> labels;
        const std::vector<std::string> words = TaskText::SplitWords(task.Text());
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& w = words[i];
            if (w.find(TaskText::ICON_1_CODE) != std::string::npos ||
                w.find(TaskText::ICON_2_CODE) != std::string::npos)
                continue;
            const auto index = static_cast<int32_t>(i);
            if (index == task.FirstNumberIndex() || index == task.SecondNumberIndex()) continue;
            labels.push_back(w);
        }
        return labels;
    }

    Engine engine;
};

// Scene 1 does nothing but set a flag, so reaching it shows that the start-up scene has finished
// and moved on by itself.
TEST_F(DataBaseContent, StartUpSceneLoadsTheDatabaseThenTheGameScene) {
    bool gameScene = false;
    LevelChanger::RegisterStartupScene(engine);
    engine.RegisterScene(1, [&](Engine&) { gameScene = true; });
    LogCapture log;
    engine.LoadScene(0);
    // Allows the change of scene a few frames; the limit turns a start-up that never moves on into
    // a failure instead of an endless loop.
    for (int i = 0; i < 5 && !gameScene; ++i) engine.StepFrames(1);
    EXPECT_TRUE(gameScene);
    EXPECT_EQ(engine.ActiveSceneIndex(), 1);
    EXPECT_EQ(log.Count(LogLevelKind::Error, "DataManager: failed to find database"), 0);
    EXPECT_FALSE(DataManager::Instance().GetRange(A::X1PLUSX2Type).empty());
}

TEST_F(DataBaseContent, EveryTaskIsWellFormedAndItsResourcesLoad) {
    // Created before the database is first asked for, so that messages logged while it loads are
    // captured too.
    LogCapture log;
    DataManager& manager = DataManager::Instance();
    ASSERT_NE(manager.Database(), nullptr);
    // The same document is parsed a second time as plain JSON, to compare what the game kept with
    // what was written. Loading skips a malformed record, which the list alone would not reveal.
    const TextAsset* document = Resources::Load<TextAsset>("Data/DataBase");
    ASSERT_TRUE(document);
    const std::optional<JsonValue> json = JsonValue::Parse(document->Text());
    ASSERT_TRUE(json);
    // Entry f is the type required of tasks whose form has the enum value f, so the order here has
    // to follow Activities. Six forms share three types, each used twice.
    const TaskTypes pairing[] = {TaskTypes::X1plusX2,  TaskTypes::X1minusX2, TaskTypes::X2minusX1,
                                 TaskTypes::X2minusX1, TaskTypes::X1minusX2, TaskTypes::X1plusX2};
    for (int f = 0; f < 6; ++f) {
        const A form = static_cast<A>(f);
        const std::vector<Task>& list = *manager.Database()->ListOf(form);
        const std::vector<JsonValue> records = json->Get(DataBase::ListName(form)).Elements();
        EXPECT_FALSE(list.empty()) << ActivityName(form);
        // Also guards the loop below, which reads list and records with one index; a skipped
        // record would pair tasks with the wrong entries.
        ASSERT_EQ(list.size(), records.size()) << ActivityName(form) << ": a task was left out";
        EXPECT_EQ(manager.GetRange(form).size(), list.size()) << ActivityName(form) << ": ids are not unique";
        std::set<int32_t> ids;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Task& task = list[i];
            const std::string where = task.GetTaskName();
            EXPECT_TRUE(ids.insert(task.Id()).second) << where;
            EXPECT_EQ(task.Activity(), form) << where;
            EXPECT_EQ(task.Type(), pairing[f]) << where;
            const std::vector<JsonValue> clips = records[i].Get("clips").Elements();
            const std::vector<JsonValue> timings = records[i].Get("timings").Elements();
            ASSERT_EQ(clips.size(), 3u) << where;
            for (std::size_t k = 0; k < 3; ++k) {
                // Phrase clips sit in the even slots 0, 2 and 4. Slots 1 and 3 lie between them
                // and are checked after Init in the next test.
                const Handle<AudioClip> clip = task.Audio()[2 * k];
                ASSERT_TRUE(clip) << where << " phrase " << k + 1;
                EXPECT_GT(clip->Length(), 0.0f) << where;
                EXPECT_EQ(clip->Name(), "Audio" + std::to_string(k + 1)) << where;
                // Timings are optional: the array may be shorter than three or hold an empty name.
                // The loaded task must then have no timing file in that place, and must have one
                // otherwise.
                const bool named = k < timings.size() && !timings[k].AsString().empty();
                EXPECT_EQ(static_cast<bool>(task.GetAudioTask().GetTimingsData()[k]), named) << where;
                if (named) {
                    // Timed phrases are keyed by task name and clip number counted from 1, so k =
                    // 2 looks up "/Audio3".
                    const auto parsed = Karaoke::Phrases().find(where + "/Audio" + std::to_string(k + 1));
                    ASSERT_NE(parsed, Karaoke::Phrases().end()) << where;
                    EXPECT_FALSE(parsed->second.empty()) << where;
                }
            }
        }
    }
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, ""), 0);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, ""), 0);
}

// Replays how the karaoke consumes labels: each timing word takes the next label, a stand-alone punctuation
// label before it going along; what is left is coloured when the third clip's last phrase ends.
TEST_F(DataBaseContent, ShownWordsMatchTimingWordsOneToOne) {
    DataManager& manager = DataManager::Instance();
    ASSERT_NE(manager.Database(), nullptr);
    LogCapture log;
    for (int f = 0; f < 6; ++f) {
        for (Task* task : manager.GetRange(static_cast<A>(f))) {
            // Has to come before the text and the audio slots between the phrases are read, since
            // the checks below need the task as it is prepared for play.
            task->Init();
            const std::string where = task->GetTaskName() + " \"" + task->Text() + "\"";
            ASSERT_TRUE(task->Audio()[1] && task->Audio()[3]) << where;
            const std::vector<std::string> labels = WordLabels(*task);
            // Index of the first label not yet coloured. It runs on through all three clips,
            // because their words together cover one line of labels.
            std::size_t next = 0;
            bool lastClipTimed = false;
            std::string previousWord;
            for (int k = 1; k <= 3; ++k) {
                const auto found =
                    Karaoke::Phrases().find(task->GetTaskName() + "/Audio" + std::to_string(k));
                // A clip without timings colours nothing. If that is the third clip, lastClipTimed
                // stays false and no label may be left over.
                if (found == Karaoke::Phrases().end()) continue;
                lastClipTimed = k == 3 && !found->second.empty();
                for (const Phrase& phrase : found->second) {
                    ASSERT_EQ(phrase.Words().size(), 1u) << where << ": one word per timed phrase";
                    const std::string& word = phrase.Words()[0];
                    // previousWord is kept from clip to clip, so the last word of one and the
                    // first of the next may not be equal either.
                    EXPECT_NE(word, previousWord) << where << ": equal neighbours colour once";
                    EXPECT_GT(phrase.EndTime(), phrase.StartTime()) << where << " " << word;
                    previousWord = word;
                    // Skips at most one punctuation label per word. With the labels "and", ",",
                    // "how", the word "and" moves next to 1; "how" then passes the comma, matches
                    // label 2 and leaves next at 3. A second punctuation label in a row would fail
                    // the comparison below.
                    if (next < labels.size() && Karaoke::IsPunctuationLabel(labels[next])) ++next;
                    ASSERT_LT(next, labels.size()) << where << ": timing word '" << word << "' has no label";
                    EXPECT_EQ(labels[next], word) << where;
                    ++next;
                }
            }
            // Leftover labels are acceptable only as punctuation, and only when the third clip has
            // timed phrases whose end can colour them.
            for (std::size_t i = next; i < labels.size(); ++i) {
                EXPECT_TRUE(lastClipTimed) << where << ": label '" << labels[i] << "' is never coloured";
                EXPECT_TRUE(Karaoke::IsPunctuationLabel(labels[i]))
                    << where << ": word '" << labels[i] << "' has no timing";
            }
        }
    }
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, ""), 0);
}

}  // namespace
}  // namespace ss
