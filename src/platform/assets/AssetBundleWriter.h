#pragma once
// Builds an asset bundle file (layout in AssetBundle.h) and its manifest.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"

namespace ss {

class AssetBundleWriter {
  public:
    /// Adds an asset; the name is stored lower-cased.
    void Add(std::string name, AssetType type, std::vector<std::uint8_t> bytes);
    /// Adds a file's bytes, its type taken from its extension (pictures, ".wav", anything else is text).
    bool AddFile(const std::filesystem::path& file, std::string name);
    static AssetType TypeForFile(const std::filesystem::path& file);

    std::vector<std::uint8_t> Build() const;
    /// The manifest's text: a header line, then one line per asset "<type> <name>".
    std::string Manifest() const;
    /// Writes `file` and `file` + ".manifest"; false (with an error in the log) when either fails.
    bool Write(const std::filesystem::path& file) const;

  private:
    struct Item {
        std::string name;
        AssetType type;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Item> items;
};

}  // namespace ss
