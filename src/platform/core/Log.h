#pragma once
// The engine's log: three levels, written to standard error, and readable by tests through a capture.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

enum class LogLevelKind { Info, Warning, Error };

struct LogEntry {
    LogLevelKind level;
    std::string message;
    /// Shared by every capture's copy of the entry: set once a capture's query has matched it (or its
    /// entries were read), so that a test can tell the lines it looked at from those it did not.
    std::shared_ptr<bool> looked = std::make_shared<bool>(false);
};

class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevelKind level, std::string_view message);
    /// "info", "warning" or "error", as echoed lines begin.
    static const char* LevelName(LogLevelKind level);

    /// When false, entries are not written to standard error (captures still see them).
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
    /// The least level written to standard error (default Info: everything). Captures see every entry.
    static void SetEchoLevel(LogLevelKind least);
};

/// Collects every log entry written while it lives. Captures nest: the innermost and all outer
/// captures see each entry. Its queries mark the entries they match as looked at; reading Entries()
/// marks all of them.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const;
    /// The entries without marking them (for the test runner's own check).
    const std::vector<LogEntry>& Unlooked() const { return entries; }
    /// Number of entries of `level` whose text equals `message` exactly.
    int Count(LogLevelKind level, std::string_view message) const;
    /// Number of entries of `level` whose text contains `fragment`.
    int CountContaining(LogLevelKind level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { entries.clear(); }

  private:
    friend class Log;
    std::vector<LogEntry> entries;
};

}  // namespace ss
