/*
 * Checks where the user's data folder is placed and that it is created with access for its owner
 * only. Each test points the environment at an empty location through a scoped guard, which
 * restores the old values at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/storage/UserDataPaths.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

/// Sets (or unsets) an environment variable for the lifetime of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // Copied, because `setenv` may invalidate the pointer from `getenv`.
        if (const char* old = std::getenv(name)) previous = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

  private:
    const char* name;
    std::optional<std::string> previous;
};

// A path that cannot be examined gives 0, as `info` starts zeroed.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// Deletes without recreating, so the code under test must create the folder.
fs::path FreshFolder(const std::string& name) {
    fs::path folder = fs::path(STARSUMS_TEST_TMP) / "storage" / name;
    fs::remove_all(folder);
    return folder;
}

}  // namespace

TEST(UserDataPaths, UsesXdgDataHomeAndCreatesAPrivateFolder) {
    fs::path base = FreshFolder("xdg") / "data";
    ScopedEnv xdg("XDG_DATA_HOME", base.c_str());
    EXPECT_EQ(UserDataPaths::DataFolder(), base / "starsums");
    EXPECT_EQ(Mode(base / "starsums"), 0700u);
    EXPECT_EQ(UserDataPaths::PreferencesFile().parent_path(), base / "starsums");
}

TEST(UserDataPaths, FallsBackToHomeWhenXdgDataHomeIsUnsetOrRelative) {
    fs::path home = FreshFolder("home");
    ScopedEnv homeEnv("HOME", home.c_str());
    // The cast gives both list elements one type, which the loop needs.
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/path"}) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
        EXPECT_EQ(UserDataPaths::DataFolder(), home / ".local" / "share" / "starsums");
        EXPECT_EQ(Mode(home / ".local" / "share" / "starsums"), 0700u);
    }
}

}  // namespace ss
