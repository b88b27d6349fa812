// A game killed while it saves an answer leaves a preferences file that opens intact and holds either the
// whole answer (the completed list, the per-form record, the flags) or none of it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlitePreferencesStore.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

/// The child: answers task after task of X1PLUSX2Type (ids 0, 1, 2, ...) and saves each answer as the game
/// page does, reporting the id of every answer saved. Never returns.
[[noreturn]] void AnswerForever(const fs::path& file, int report) {
    Log::SetEchoToStderr(false);
    Preferences::Use(std::make_unique<SqlitePreferencesStore>(file));
    PlayerInfo& player = PlayerInfo::Instance();
    for (auto id = static_cast<int32_t>(player.CompletedTasksData().size());; ++id) {
        player.AddCompletedTaskData(Activities::X1PLUSX2Type, id);
        player.SetTutorialComplete(id % 2 == 1);  // a flag that changes with every answer
        player.Save();
        if (write(report, &id, sizeof id) != sizeof id) _exit(3);
    }
}

struct Stored {
    int completed = 0;    // records in the completed list
    int lastInList = -1;  // id of its last record
    int pairsId = -1;     // the per-form record of X1PLUSX2Type
    int tutorial = -1;
};

Stored Read(SqlitePreferencesStore& store) {
    Stored s;
    if (auto list = JsonValue::Parse(store.GetString("CompletedTasksNameValue", "[]"));
        list && list->IsArray()) {
        const auto records = list->Elements();
        s.completed = static_cast<int>(records.size());
        if (!records.empty()) s.lastInList = records.back().GetInt("id", -1);
    }
    if (auto pairs = JsonValue::Parse(store.GetString("ActivityIdPairsNameValue", "{}")); pairs)
        s.pairsId = pairs->GetInt("X1PLUSX2Type", -1);
    s.tutorial = store.GetInt("TutorialCompletedNameValue", -1);
    return s;
}

}  // namespace

TEST(StoredProgressCrash, GameKilledWhileSavingKeepsTheWholeAnswerOrNone) {
    const fs::path folder = fs::path(STARSUMS_TEST_TMP) / "progress-crash";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "preferences.sqlite";
    std::mt19937 random(1312);
    std::uniform_int_distribution<int> delay(0, 12000);  // microseconds after the first answer

    int confirmed = 0;  // answers known to be saved
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            AnswerForever(file, ends[1]);
        }
        close(ends[1]);
        // Wait for the first answer (the "Enter"), then kill the child within 12 ms.
        int32_t id = -1;
        int reported = confirmed;
        if (read(ends[0], &id, sizeof id) == sizeof id) reported = id + 1;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        while (read(ends[0], &id, sizeof id) == sizeof id) reported = std::max(reported, id + 1);
        close(ends[0]);

        LogCapture log;
        SqlitePreferencesStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
        const Stored s = Read(store);
        // At most the answer in flight can be saved without its report having reached us.
        EXPECT_GE(s.completed, reported);
        EXPECT_LE(s.completed, reported + 1);
        // The whole answer: its record ends the list, names the form's record and set the flag.
        EXPECT_EQ(s.lastInList, s.completed - 1);
        EXPECT_EQ(s.pairsId, s.completed - 1);
        EXPECT_EQ(s.tutorial, (s.completed - 1) % 2 == 1 ? 1 : 0);
        confirmed = s.completed;
    }
    EXPECT_GT(confirmed, 40);
}

}  // namespace ss
