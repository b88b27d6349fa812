// Packs files into an asset bundle (format in platform/assets/AssetBundle.h) and writes its manifest.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetBundleWriter.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: bundle_write --out <file> [--root <dir>] [--prefix <name prefix>] <files or folders>...\n");
    return 2;
}

// The name comes from the path text alone, without touching the disk. With root "art" and prefix
// "x/", the file "art/ui/a.png" becomes "x/ui/a.png", with forward slashes on every platform.
std::string NameOf(const fs::path& file, const fs::path& root, const std::string& prefix) {
    return prefix + file.lexically_relative(root).generic_string();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out;
    fs::path root;
    std::string prefix;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last with no value fails this test, falls to the dash branch and
        // ends in the usage text.
        if ((arg == "--out" || arg == "--root" || arg == "--prefix") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--out") out = value;
            if (arg == "--root") root = value;
            if (arg == "--prefix") prefix = value;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            inputs.emplace_back(arg);
        }
    }
    if (out.empty() || inputs.empty()) return Usage();
    ss::AssetBundleWriter writer;
    std::size_t count = 0;
    for (const fs::path& input : inputs) {
        std::error_code ec;
        if (fs::is_directory(input, ec)) {
            // Without --root the folder itself is the base, so its own name is left out:
            // "art/ui/a.png" under input "art" is named "ui/a.png".
            const fs::path base = root.empty() ? input : root;
            std::vector<fs::path> files;
            for (const auto& e : fs::recursive_directory_iterator(input, ec))
                if (e.is_regular_file()) files.push_back(e.path());
            // Directory iteration has no fixed order; sorting adds the files in the same order on
            // each run.
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files) {
                if (!writer.AddFile(f, NameOf(f, base, prefix))) return 1;
                ++count;
            }
        } else {
            // A file given directly, without --root, is named by its file name alone.
            const fs::path base = root.empty() ? input.parent_path() : root;
            if (!writer.AddFile(input, NameOf(input, base, prefix))) return 1;
            ++count;
        }
    }
    if (!writer.Write(out)) return 1;
    std::printf("bundle_write: %zu assets into %s\n", count, out.string().c_str());
    return 0;
}
