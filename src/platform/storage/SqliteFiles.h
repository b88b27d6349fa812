#pragma once
// What the SQLite stores (preferences, answer history) share about the files they keep: which paths
// they may open, how a damaged file is named when it is set aside, and how a check report is logged.

#include <filesystem>
#include <string>

namespace ss {

class SqliteFiles {
  public:
    /// Between a damaged file's name and the time it was set aside: "<name>.damaged-<UTC stamp>".
    static constexpr const char* DamagedInfix = ".damaged-";

    /// True for a path SQLite may open: a regular file, or nothing yet. A link is followed; one to a
    /// device, a folder or nothing at all is refused (with `reason`), so that no journal file is ever
    /// created beside a device.
    static bool UsablePath(const std::filesystem::path& file, std::string& reason);
    /// True when something (a file, a folder, a link, even a dangling one) stands at `path`.
    static bool Exists(const std::filesystem::path& path);
    /// A name beside `file` that nothing uses yet: `<name>.damaged-<stamp>`, then `-2`, `-3`, ...
    static std::filesystem::path AsideName(const std::filesystem::path& file);
    /// A check report on one short line, for the log.
    static std::string OneLine(std::string text);
};

}  // namespace ss
