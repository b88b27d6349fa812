#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferencesStore.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

/// The child: counts up from the stored value, committing the counter under two keys per flush and
/// reporting each committed value through `report`. Never returns.
[[noreturn]] void SaveForever(const fs::path& file, int report) {
    Log::SetEchoToStderr(false);
    SqlitePreferencesStore store(file);
    int32_t counter = store.GetInt("counter");
    for (;;) {
        ++counter;
        store.SetInt("counter", counter);
        store.SetString("mirror", std::to_string(counter));
        if (!store.Flush()) _exit(2);
        if (write(report, &counter, sizeof counter) != sizeof counter) _exit(3);
    }
}

}  // namespace

// A process killed at any moment leaves a store that opens cleanly and holds a committed value.
TEST(SqlitePreferencesCrash, KilledWriterLeavesTheLastCommittedOrTheInFlightValue) {
    fs::path folder = fs::path(STARSUMS_TEST_TMP) / "storage" / "crash";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path file = folder / "prefs.sqlite";
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);

    int32_t previous = 0;  // the value found after the last round; the next child counts on from it
    LogCapture log;
    for (int round = 0; round < 50; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself, status " << status;
        int32_t reported = previous;  // highest value known to be committed
        int32_t value = 0;
        while (read(pipeEnds[0], &value, sizeof value) == sizeof value) reported = std::max(reported, value);
        close(pipeEnds[0]);

        SqlitePreferencesStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        int32_t stored = store.GetInt("counter");
        // At most one commit can have happened without its report reaching us.
        EXPECT_GE(stored, reported) << "a confirmed commit was lost in round " << round;
        EXPECT_LE(stored, reported + 1) << "more than the child could have committed in round " << round;
        EXPECT_EQ(store.GetString("mirror", "0"), std::to_string(stored))
            << "half a transaction in round " << round;
        previous = stored;
    }
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    EXPECT_GT(previous, 0);
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find(SqlitePreferencesStore::DamagedInfix),
                  std::string::npos);
    }
}

}  // namespace ss
