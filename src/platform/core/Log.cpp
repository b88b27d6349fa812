/*
 * Sends each message to every living LogCapture and, if echo is on and the level is high enough,
 * to standard error. Captures enter themselves in a shared list on construction and leave it on
 * destruction. Their queries mark the entries they match through a flag that all copies of an
 * entry share.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace ss {
namespace {

bool echo = true;
LogLevelKind echoLevel = LogLevelKind::Info;
// A function-local static, so the list exists even when a capture is built during static
// initialisation.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

}  // namespace

const char* Log::LevelName(LogLevelKind level) {
    switch (level) {
        case LogLevelKind::Info:
            return "info";
        case LogLevelKind::Warning:
            return "warning";
        case LogLevelKind::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view message) {
    Write(LogLevelKind::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevelKind::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevelKind::Error, message);
}

void Log::Write(LogLevelKind level, std::string_view message) {
    // One flag per message, not per capture: a match in an inner capture also marks the outer
    // one's copy.
    const auto looked = std::make_shared<bool>(false);
    for (LogCapture* capture : Captures()) capture->entries.push_back({level, std::string(message), looked});
    // Relies on the enum running from Info to Error: with Warning (1) as the least level, Info (0)
    // is not echoed.
    if (echo && static_cast<int>(level) >= static_cast<int>(echoLevel)) {
        std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

void Log::SetEchoToStderr(bool value) {
    echo = value;
}
bool Log::EchoToStderr() {
    return echo;
}
void Log::SetEchoLevel(LogLevelKind least) {
    echoLevel = least;
}

LogCapture::LogCapture() {
    // The list holds the bare address, so a capture must not be copied or moved.
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    auto& list = Captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

namespace {

// Can mark entries of a const list because the flag sits behind a pointer.
int CountMarking(const std::vector<LogEntry>& entries, const std::function<bool(const LogEntry&)>& matches) {
    int n = 0;
    for (const LogEntry& e : entries) {
        if (!matches(e)) continue;
        *e.looked = true;
        ++n;
    }
    return n;
}

}  // namespace

const std::vector<LogEntry>& LogCapture::Entries() const {
    for (const LogEntry& e : entries) *e.looked = true;
    return entries;
}

int LogCapture::Count(LogLevelKind level, std::string_view message) const {
    return CountMarking(entries, [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

int LogCapture::CountContaining(LogLevelKind level, std::string_view fragment) const {
    return CountMarking(entries, [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view fragment) const {
    // Counts to the end instead of stopping at the first hit, so every matching entry is marked.
    return CountMarking(entries,
                        [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; }) > 0;
}

}  // namespace ss
