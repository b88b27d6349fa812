// Preferences files that cannot be written or are no regular file: read where they can be, never set
// aside unless SQLite finds them damaged, never opened when they are a device, a folder or a dangling link.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/SqlitePreferencesStore.h"

namespace ss {
namespace {

namespace fs = std::filesystem;

// Serves as both user and group id: files are handed to it when the tests run as root, and the
// child process switches to it.
constexpr uid_t kNobody = 65534;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// A fresh folder outside the build tree (so that an unprivileged user can reach it), owned by nobody.
fs::path FreshFolder(const std::string& name) {
    fs::path folder =
        fs::temp_directory_path() / ("starsums-access-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Only root may give a folder away. Without root the folder already belongs to the running
    // user, who is then also the one that opens the store.
    if (::geteuid() == 0 && ::chown(folder.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown";
    return folder;
}

/// A store file holding count = 5, owned by nobody, with its write-ahead log and index beside it (closing
/// leaves the commits in the log).
void WriteIntact(const fs::path& file) {
    {
        SqlitePreferencesStore store(file);
        store.SetInt("count", 5);
        store.Flush();
    }
    if (::geteuid() != 0) return;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string name = file.string() + suffix;
        if (fs::exists(name) && ::chown(name.c_str(), kNobody, kNobody) != 0)
            ADD_FAILURE() << "chown " << name;
    }
}

/// What a store opened on `file` shows, as one line: "persistent readOnly count errors saved|first error".
std::string Observe(const fs::path& file) {
    // Declared outside the block below, so it outlives the store and also catches whatever is
    // logged while the store closes.
    LogCapture log;
    std::ostringstream out;
    bool saved = false;
    {
        SqlitePreferencesStore store(file);
        // The default of -1 tells "nothing could be read" from the stored 5. Flags print as 0 or
        // 1, so a file that can be read but not written gives "0 1 5 1 0|" and then its error.
        out << store.IsPersistent() << " " << store.IsReadOnly() << " " << store.GetInt("count", -1) << " ";
        // A write is tried on every kind of path; the result of the flush becomes the last digit
        // before the bar.
        store.SetInt("count", 99);
        saved = store.Flush();
    }
    out << log.Entries().size() << " " << saved << "|";
    if (!log.Entries().empty()) out << log.Entries().front().message;
    return out.str();
}

/// `Observe` run by an unprivileged user (root may write anything), in a child process.
std::string ObserveAsNobody(const fs::path& file) {
    int ends[2];
    if (pipe(ends) != 0) return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The group has to go first: once the user id is no longer root, the process may not
        // change its group.
        if (::geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        Log::SetEchoToStderr(false);
        const std::string line = Observe(file);
        if (write(ends[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
        // `_exit` skips the exit handlers and stream buffers inherited from the test process,
        // which would otherwise run or be written a second time.
        _exit(0);
    }
    // The parent must drop its own copy of the write end, or `read` below would never report end
    // of file and the loop would hang.
    close(ends[1]);
    std::string line;
    char buffer[512];
    // Reads to the end before waiting for the child, so that a line larger than the pipe's buffer
    // cannot leave both processes blocked on each other.
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // This text has no '|', so the test's check for the bar fails and prints it.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed, status " + std::to_string(status);
    return line;
}

struct AccessCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;  // returns the preferences path
    bool asNobody;
    const char* observed;  // "persistent readOnly count errors saved", see Observe
    const char* error;     // a part of the one error line, or "" for none
    bool unchanged;        // the file's bytes must be as they were
    int aside;             // files set aside afterwards
};

std::vector<AccessCase> AccessCases() {
    return {
        {"read_only_file",
         [](const fs::path& folder) {
             const fs::path file = folder / "prefs.sqlite";
             WriteIntact(file);
             for (const char* suffix : {"", "-wal", "-shm"})
                 if (fs::exists(file.string() + suffix))
                     fs::permissions(file.string() + suffix, fs::perms::owner_read);
             return file;
         },
         true, "0 1 5 1 0", "cannot be written", true, 0},
        {"read_only_folder",
         [](const fs::path& folder) {
             const fs::path file = folder / "prefs.sqlite";
             WriteIntact(file);
             // Everything read-only, as on a read-only medium (a writable log would still take commits).
             for (const char* suffix : {"", "-wal", "-shm"})
                 if (fs::exists(file.string() + suffix))
                     fs::permissions(file.string() + suffix, fs::perms::owner_read);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
             return file;
         },
         true, "0 1 5 1 0", "cannot be written", true, 0},
        {"damaged_read_only_file",
         [](const fs::path& folder) {
             const fs::path file = folder / "prefs.sqlite";
             std::ofstream(file) << std::string(3000, 'x');
             if (::geteuid() == 0 && ::chown(file.c_str(), kNobody, kNobody) != 0) ADD_FAILURE();
             fs::permissions(file, fs::perms::owner_read);
             return file;
         },
         true, "1 0 -1 1 1", "is damaged", false, 1},
        {"link_to_intact_file",
         [](const fs::path& folder) {
             WriteIntact(folder / "real.sqlite");
             fs::create_symlink(folder / "real.sqlite", folder / "prefs.sqlite");
             return folder / "prefs.sqlite";
         },
         false, "1 0 5 0 1", "", false, 0},
        {"link_to_device",
         [](const fs::path& folder) {
             fs::create_symlink("/dev/null", folder / "prefs.sqlite");
             return folder / "prefs.sqlite";
         },
         false, "0 0 -1 1 0", "is a character device (through a link)", false, 0},
        {"device", [](const fs::path&) { return fs::path("/dev/null"); }, false, "0 0 -1 1 0",
         "is a character device", false, 0},
        {"link_to_folder",
         [](const fs::path& folder) {
             fs::create_directory(folder / "sub");
             fs::create_symlink(folder / "sub", folder / "prefs.sqlite");
             return folder / "prefs.sqlite";
         },
         false, "0 0 -1 1 0", "is a folder (through a link)", false, 0},
        {"dangling_link",
         [](const fs::path& folder) {
             fs::create_symlink(folder / "nowhere.sqlite", folder / "prefs.sqlite");
             return folder / "prefs.sqlite";
         },
         false, "0 0 -1 1 0", "a link to a file that does not exist", false, 0},
        {"named_pipe",
         [](const fs::path& folder) {
             const fs::path file = folder / "prefs.sqlite";
             if (mkfifo(file.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo";
             return file;
         },
         false, "0 0 -1 1 0", "is a named pipe", false, 0},
    };
}

// Counts the files set aside in `folder`. A "-wal" file moved along with its database is skipped,
// so one damaged store counts once.
int AsideCount(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(SqlitePreferencesStore::DamagedInfix) != std::string::npos &&
            name.find("-wal") == std::string::npos)
            ++count;
    }
    return count;
}

}  // namespace

TEST(SqlitePreferencesAccess, EachPathIsReadRefusedOrSetAsideAsItsKindRequires) {
    for (const AccessCase& c : AccessCases()) {
        SCOPED_TRACE(c.name);
        const fs::path folder = FreshFolder(c.name);
        const fs::path file = c.make(folder);
        // `symlink_status` does not follow links, so links, devices and pipes all count as not
        // regular. Reading the named pipe here would block, as it has no writer.
        const bool regular = fs::is_regular_file(fs::symlink_status(file));
        const std::string before = regular ? ReadAll(file) : std::string();
        const std::string line = c.asNobody ? ObserveAsNobody(file) : Observe(file);
        const std::size_t bar = line.find('|');
        ASSERT_NE(bar, std::string::npos) << line;
        EXPECT_EQ(line.substr(0, bar), c.observed) << line;
        const std::string error = line.substr(bar + 1);
        // An empty text skips only the search in the message; the error count within `observed`
        // still has to match.
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        if (c.unchanged) {
            EXPECT_EQ(ReadAll(file), before);
        }
        EXPECT_EQ(AsideCount(folder), c.aside);
        // Nothing is ever created beside a device.
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(fs::exists(std::string("/dev/null") + suffix)) << suffix;
        EXPECT_FALSE(fs::exists(folder / "nowhere.sqlite"));
        // Gives back the write permission that "read_only_folder" took away; without it an
        // ordinary user could not delete the folder's contents.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
}

}  // namespace ss
