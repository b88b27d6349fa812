// The database template over a resources folder of its own: the prototype the change of scene destroys is
// built again from what the first read found, and read afresh once that is no longer what a read would give.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tasks/DataBase.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBadRecord = "DataBase: task x1plusx2Tasks[1] has no integer id";
constexpr const char* kMissingClip = "DataBase: can't load clip 'Missing/Clip' of x1plusx2Tasks[0]";

// One task with a timing file that exists and a clip that does not, then a record without an id.
std::string Document(const std::string& text) {
    return R"({"x1plusx2Tasks": [{"id": 4, "activity": "X1PLUSX2Type", "type": "X1plusX2", "text": ")" +
           text +
           R"(", "clips": ["Missing/Clip"], "timings": ["", "Timings/Audio2"]},
                                 {"activity": "X1PLUSX2Type", "type": "X1plusX2"}],
        "x1minusx2Tasks": [], "x1plusquestionTasks": [], "questionplusx1Tasks": [],
        "x1minusquestionTasks": [], "questionminusx1Tasks": []})";
}

class DataBaseTemplate : public testing::Test {
  protected:
    void SetUp() override {
        Resources::Reset();
        UseFolder("first", "#X1# + #X2# = ?");
        engine.RegisterScene(1, [](Engine& e) { e.CreateNode("game"); });
        DataBase::RegisterTemplate();
    }
    void TearDown() override {
        Resources::Reset();
        Resources::SetFolder(STARSUMS_BUILD_RESOURCES);
    }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static void UseFolder(const std::string& name, const std::string& text) {
        const fs::path folder = fs::path(STARSUMS_TEST_TMP) / "database-template" / name;
        Write(folder / "Data/DataBase.json", Document(text));
        Write(folder / "Timings/Audio2.json", R"({"data": [{"content": "+", "start": 0.5, "end": 0.9}]})");
        Resources::SetFolder(folder);
    }
    DataBase& Prototype() {
        const ObjectTemplate* found = Resources::Load<ObjectTemplate>(DataBase::TemplatePath);
        EXPECT_NE(found, nullptr);
        DataBase* db = found->Prototype().GetComponent<DataBase>();
        EXPECT_NE(db, nullptr);
        return *db;
    }
    void ChangeScene() {
        engine.LoadScene(1);
        engine.StepFrames(1);
    }
    static Task& OnlyTask(DataBase& db) {
        std::vector<Task>& list = *db.ListOf(Activities::X1PLUSX2Type);
        EXPECT_EQ(list.size(), 1u);
        return list.front();
    }

    Engine engine;
};

TEST_F(DataBaseTemplate, RebuiltPrototypeHoldsTheTasksAsFirstReadWithoutReadingAgain) {
    LogCapture log;
    DataBase& first = Prototype();
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, kBadRecord), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, kMissingClip), 1);
    Task& shown = OnlyTask(first);
    const std::string asRead = shown.Text();
    const TextAsset* timing = shown.GetAudioTask().GetTimingsData()[1].Get();
    ASSERT_NE(timing, nullptr);
    // The clip that cannot be loaded is silence under its own name, so the karaoke can follow it.
    const AudioClip* silent = shown.Audio()[0].Get();
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->Name(), "Clip");
    EXPECT_TRUE(
        std::all_of(silent->Samples().begin(), silent->Samples().end(), [](auto s) { return s == 0; }));
    shown.InitText(3, 5);  // the task on screen gets its numbers in place
    ASSERT_NE(shown.Text(), asRead);

    ChangeScene();
    DataBase& rebuilt = Prototype();
    ASSERT_NE(&rebuilt, &first);
    const Task& task = OnlyTask(rebuilt);
    EXPECT_EQ(task.Id(), 4);
    EXPECT_EQ(task.Text(), asRead);
    EXPECT_EQ(task.GetTaskText().Template(), "#X1# + #X2# = ?");
    EXPECT_EQ(task.GetAudioTask().GetTimingsData()[1].Get(), timing);
    EXPECT_EQ(task.Audio()[0].Get(), silent);
    // The document was not read again, so nothing about it is reported twice.
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, kBadRecord), 1);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Warning, kMissingClip), 1);
}

TEST_F(DataBaseTemplate, UnloadedResourceOrAnotherDocumentIsReadAgain) {
    LogCapture log;
    TextAsset* timing = OnlyTask(Prototype()).GetAudioTask().GetTimingsData()[1].Get();
    ASSERT_NE(timing, nullptr);
    Resources::UnloadAsset(*timing);
    ChangeScene();
    EXPECT_TRUE(OnlyTask(Prototype()).GetAudioTask().GetTimingsData()[1]);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, kBadRecord), 2);

    UseFolder("second", "#X1# plus #X2#");
    ChangeScene();
    EXPECT_EQ(OnlyTask(Prototype()).GetTaskText().Template(), "#X1# plus #X2#");
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error, kBadRecord), 3);
}

}  // namespace
}  // namespace ss
