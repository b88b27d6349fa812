#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ss {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

/// Into something that is not a plain file (a device, a pipe): there is nothing to keep or to replace.
bool WriteInPlace(const fs::path& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace

bool AtomicFile::Write(const fs::path& requested, std::string_view bytes, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(requested, ec);  // of what a link points to
    if (fs::exists(status) && !fs::is_regular_file(status)) return WriteInPlace(requested, bytes, error);
    // A link keeps pointing where it did: the file it names is the one replaced.
    fs::path path = requested;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        const fs::path target = fs::canonical(requested, ec);
        if (!ec) path = target;
    }
    // Beside the file, so that the rename stays within one file system.
    const std::string pattern = path.string() + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const std::string temporary(name.data());
    // The old file's permissions, or those of a new file (mkstemp's own are owner-only).
    const mode_t mode =
        fs::exists(status) ? static_cast<mode_t>(status.permissions() & fs::perms::all) : 0644;
    bool ok = WriteAll(fd, bytes, error);
    if (ok && ::fchmod(fd, mode) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace ss
