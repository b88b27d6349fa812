/*
 * Looks at the file system without changing it: callers ask whether a path may be opened, whether
 * something stands there, and which name is free for a damaged file. An answer holds only until
 * something else changes the folder.
 */
#include "platform/storage/SqliteFiles.h"

#include <ctime>

namespace ss {
namespace fs = std::filesystem;

bool SqliteFiles::UsablePath(const fs::path& file, std::string& reason) {
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file, error);
    // symlink_status does not follow a link, so a dangling one passes this test and is caught by
    // the second lookup.
    if (!fs::exists(link)) return true;
    const fs::file_status target = fs::status(file, error);
    if (!fs::exists(target)) {
        reason = "it is a link to a file that does not exist";
        return false;
    }
    if (fs::is_regular_file(target)) return true;
    const char* kind = fs::is_directory(target)        ? "a folder"
                       : fs::is_character_file(target) ? "a character device"
                       : fs::is_block_file(target)     ? "a block device"
                       : fs::is_fifo(target)           ? "a named pipe"
                       : fs::is_socket(target)         ? "a socket"
                                                       : "not a regular file";
    reason = std::string("it is ") + kind + (fs::is_symlink(link) ? " (through a link)" : "");
    return false;
}

bool SqliteFiles::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path SqliteFiles::AsideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file.string() + DamagedInfix + stamp;
    fs::path candidate = base;
    // The "-wal" name must be free too, as the log moves along with its file. A second file set
    // aside in the same second gets "-2".
    for (int n = 2; Exists(candidate) || Exists(candidate.string() + "-wal"); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::string SqliteFiles::OneLine(std::string text) {
    for (char& c : text) c = c == '\n' ? ' ' : c;
    // The limit counts bytes: a report of 200 becomes its first 160 plus three dots, 163 in all.
    return text.size() > 160 ? text.substr(0, 160) + "..." : text;
}

}  // namespace ss
