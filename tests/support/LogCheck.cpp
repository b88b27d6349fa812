// Every test runs with the log captured: nothing is printed while it passes, an error line that the test
// did not look at (through a capture's Count, CountContaining, Contains or Entries) fails it, and a failed
// test prints what was logged during it.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "platform/core/Log.h"

namespace ss {
namespace {

class LogCheck final : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        echo = Log::EchoToStderr();
        Log::SetEchoToStderr(false);
        capture = std::make_unique<LogCapture>();
    }

    // Listeners end a test in the reverse order of their adding: this one runs before the printer, so a
    // failure added here is the test's own.
    void OnTestEnd(const ::testing::TestInfo& info) override {
        if (!capture) return;
        const std::unique_ptr<LogCapture> log = std::move(capture);
        Log::SetEchoToStderr(echo);
        for (const LogEntry& entry : log->Unlooked())
            if (entry.level == LogLevelKind::Error && !*entry.looked)
                ADD_FAILURE() << "an error was logged that the test does not expect: " << entry.message;
        if (!info.result()->Failed()) return;
        for (const LogEntry& entry : log->Unlooked())
            std::fprintf(stderr, "[%s] %s\n", Log::LevelName(entry.level), entry.message.c_str());
    }

  private:
    std::unique_ptr<LogCapture> capture;
    bool echo = true;
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogCheck);
    return true;
}();

}  // namespace
}  // namespace ss
