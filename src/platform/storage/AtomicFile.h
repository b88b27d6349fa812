#pragma once
// Writing a whole file so that it is either the new one or the old one: the bytes go to a temporary file
// beside it, every write and the close are checked, and only then is it renamed over the old one. A
// failed write (a full disk, say) leaves the old file as it was and no temporary file behind. A path that
// names something other than a plain file (a device, a pipe) is written into as it is.

#include <filesystem>
#include <string>
#include <string_view>

namespace ss {

class AtomicFile {
  public:
    /// Replaces `path` with `bytes`. False with `error` set (the old file untouched) when it cannot.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
};

}  // namespace ss
