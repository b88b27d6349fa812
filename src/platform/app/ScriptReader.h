#pragma once
// Lines of an automation script: from text held in memory, or from a file descriptor (standard input)
// read as the lines arrive.

#include <optional>
#include <string>

namespace ss {

class ScriptReader {
  public:
    /// Every line of `text`.
    static ScriptReader FromText(std::string text);
    /// Lines read from `fd` as they arrive; the descriptor stays open and owned by the caller.
    static ScriptReader FromDescriptor(int fd);

    /// The next whole line (without its line break). With `waitMs` < 0 it waits for one; otherwise at
    /// most that long. nullopt when none is ready yet or the input has ended (see AtEnd).
    std::optional<std::string> Next(int waitMs = -1);
    /// True once every line has been handed out and no more can come.
    bool AtEnd() const { return ended && buffer.empty(); }
    /// Number of the line last handed out, from 1.
    int LineNumber() const { return lineNumber; }

  private:
    std::optional<std::string> TakeLine();
    bool Fill(int waitMs);

    int fd = -1;
    std::string buffer;
    bool ended = false;
    int lineNumber = 0;
};

}  // namespace ss
