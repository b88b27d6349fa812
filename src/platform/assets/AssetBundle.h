#pragma once
// An archive of assets of our own format, loaded whole and read by asset name. Beside each bundle file
// lies its manifest, "<file>.manifest", a text listing its assets.
//
// Layout (integers little-endian):
//   "SSBUNDLE"  u32 version (1)  u32 entry count
//   per entry:  u16 name length, name bytes (lower case), u8 type (AssetType), u64 offset, u64 size
//   data:       the entries' bytes; offsets count from the start of the file
// A picture entry "x.png" takes its sprites from a text entry "x.png.meta" when the bundle has one.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetType.h"

namespace ss {

class AssetBundle : public Asset {
  public:
    static constexpr std::string_view kMagic = "SSBUNDLE";
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kMaxNameLength = 1024;

    struct Entry {
        std::string name;
        AssetType type = AssetType::Text;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };

    /// The bundle in `file`, owned by the asset store and named after the file; nullptr, with an error
    /// in the log, when the file cannot be read or its index is broken.
    static AssetBundle* LoadFromFile(const std::filesystem::path& file);
    static AssetBundle* LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
    /// The entries of a bundle's bytes, every one checked to lie inside them; nothing (and `reason` set)
    /// for a broken index.
    static std::optional<std::vector<Entry>> ParseIndex(std::span<const std::uint8_t> bytes,
                                                        std::string* reason);

    const std::vector<Entry>& Entries() const { return entries; }
    std::vector<std::string> GetAllAssetNames() const;
    /// The asset named `name` (lower case) as `type`, loaded once; nullptr when there is no such entry
    /// or it is not of that type. A picture entry loads as a texture and as its sprites.
    Asset* LoadAsset(std::string_view name, AssetType type);
    template <class T>
    T* LoadAsset(std::string_view name) {
        return static_cast<T*>(LoadAsset(name, AssetTypeOf<T>::value));
    }
    /// The asset with its sub-assets of `type`: a picture's sprites, or the one asset itself.
    std::vector<Asset*> LoadAssetWithSubAssets(std::string_view name, AssetType type);
    /// Destroys this bundle at once; with `unloadAllLoadedObjects` also every asset loaded from it.
    /// Nothing of the bundle may be touched afterwards.
    void Unload(bool unloadAllLoadedObjects);

  private:
    const Entry* Find(std::string_view name) const;
    Asset* LoadEntry(const Entry& entry);
    std::vector<Asset*> SpritesOf(const Entry& entry);
    std::span<const std::uint8_t> BytesOf(const Entry& entry) const;

    std::vector<std::uint8_t> data;
    std::vector<Entry> entries;
    std::map<std::string, Handle<Asset>, std::less<>> loaded;
    std::map<std::string, std::vector<Handle<Asset>>, std::less<>> loadedSprites;
    std::set<std::string, std::less<>> damaged;  // entries that failed to decode: logged once
};

}  // namespace ss
