/*
 * Collects named assets in memory and lays them out as one bundle: magic, version, asset count, an
 * index, then the contents back to back. Add and AddFile append to one list whose order decides
 * the order of the index, the contents and the manifest lines. Write checks the names first, then
 * builds both outputs in memory before it opens a file for writing.
 */
#include "platform/assets/AssetBundleWriter.h"

#include <algorithm>
#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

// Appends the low `width` bytes of `v`, least significant first, whatever the host's byte order:
// Put(out, 0x0102, 4) adds 02 01 00 00. Higher bytes are dropped.
void Put(std::vector<std::uint8_t>& out, std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool WriteAll(const std::filesystem::path& file, const void* bytes, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // Closing flushes what is still buffered, so a write that fails only then is seen by the test
    // below.
    out.close();
    if (!out) Log::Error("AssetBundleWriter: cannot write '" + file.string() + "'");
    return static_cast<bool>(out);
}

}  // namespace

void AssetBundleWriter::Add(std::string name, AssetType type, std::vector<std::uint8_t> bytes) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    items.push_back({std::move(name), type, std::move(bytes)});
}

AssetType AssetBundleWriter::TypeForFile(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".wav") return AssetType::AudioClip;
    for (std::string_view picture : Resources::ExtensionsOf(AssetType::Texture))
        if (ext == picture) return AssetType::Texture;
    return AssetType::Text;
}

bool AssetBundleWriter::AddFile(const std::filesystem::path& file, std::string name) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) {
        Log::Error("AssetBundleWriter: cannot read '" + file.string() + "'");
        return false;
    }
    Add(std::move(name), TypeForFile(file), std::move(*bytes));
    return true;
}

std::vector<std::uint8_t> AssetBundleWriter::Build() const {
    std::vector<std::uint8_t> out(AssetBundle::kMagic.begin(), AssetBundle::kMagic.end());
    Put(out, AssetBundle::kVersion, 4);
    Put(out, items.size(), 4);
    std::size_t indexSize = 0;
    // Must match what the next loop writes per entry (name length, name, type, offset, size), or
    // all the offsets are wrong. A 5-letter name takes 2 + 5 + 1 + 8 + 8 = 24 bytes.
    for (const Item& item : items) indexSize += 2 + item.name.size() + 1 + 8 + 8;
    // Offsets count from the start of the bundle, so the first asset begins right after the index.
    std::uint64_t offset = out.size() + indexSize;
    for (const Item& item : items) {
        Put(out, item.name.size(), 2);
        out.insert(out.end(), item.name.begin(), item.name.end());
        out.push_back(static_cast<std::uint8_t>(item.type));
        Put(out, offset, 8);
        Put(out, item.bytes.size(), 8);
        offset += item.bytes.size();
    }
    for (const Item& item : items) out.insert(out.end(), item.bytes.begin(), item.bytes.end());
    return out;
}

std::string AssetBundleWriter::Manifest() const {
    std::string text = "StarSums asset bundle, version " + std::to_string(AssetBundle::kVersion) + "\n";
    for (const Item& item : items) text += std::string(AssetTypeName(item.type)) + " " + item.name + "\n";
    return text;
}

bool AssetBundleWriter::Write(const std::filesystem::path& file) const {
    for (const Item& item : items) {
        // The index has two bytes for a name's length. Checking before any output leaves existing
        // files untouched when a name is refused.
        if (item.name.empty() || item.name.size() > AssetBundle::kMaxNameLength) {
            Log::Error("AssetBundleWriter: asset name '" + item.name + "' is empty or too long");
            return false;
        }
    }
    const auto bytes = Build();
    const std::string manifest = Manifest();
    std::filesystem::path manifestFile = file;
    manifestFile += ".manifest";
    return WriteAll(file, bytes.data(), bytes.size()) &&
           WriteAll(manifestFile, manifest.data(), manifest.size());
}

}  // namespace ss
