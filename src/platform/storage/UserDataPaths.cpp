#include "platform/storage/UserDataPaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace ss {
namespace {

// `HOME` counts only when absolute; otherwise the password database is asked for the current user
// id. The strings of `entry` live in `buffer`, so `pw_dir` has to become a path before this
// returns.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

/// The base folder; a relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
std::filesystem::path DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share";
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

/// Creates every missing level of `folder` with mode 0700.
bool CreateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        // Some file systems answer EINVAL rather than EEXIST for the root (the browser's): a level
        // that is there already is fine whatever the answer.
        if (mkdir(partial.c_str(), 0700) == 0) continue;
        const int error = errno;
        if (error != EEXIST && !IsFolder(partial)) {
            Log::Error("UserDataPaths: cannot create the folder '" + partial.string() +
                       "': " + std::strerror(error));
            return false;
        }
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Error("UserDataPaths: '" + folder.string() + "' is not a folder");
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path UserDataPaths::DataFolderPath() {
    const std::filesystem::path base = DataHome();
    // Joining onto an empty base would give the relative path "starsums", so empty is passed on.
    return base.empty() ? base : base / FolderName;
}

std::filesystem::path UserDataPaths::DataFolder() {
    std::filesystem::path base = DataHome();
    if (base.empty()) {
        Log::Error("UserDataPaths: neither XDG_DATA_HOME nor the home folder is known");
        return {};
    }
    std::filesystem::path folder = base / FolderName;
    if (!CreateFolders(folder)) return {};
    return folder;
}

std::filesystem::path UserDataPaths::PreferencesFile() {
    std::filesystem::path folder = DataFolder();
    if (folder.empty()) return {};
    return folder / PreferencesFileName;
}

}  // namespace ss
