/*
 * Reads a bundle, one block of bytes with an index of named entries, and turns entries into assets
 * on request. Loading checks the whole index before a bundle exists, so later lookups slice the
 * bytes without checking ranges again. Texts, textures and sounds are built on first request and
 * remembered through handles, while sprites are cut from a texture entry and remembered apart. The
 * bundle is itself an asset in the store, as is what it builds; unloading decides whether those
 * objects go with it.
 */
#include "platform/assets/AssetBundle.h"

#include <algorithm>
#include <cstring>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteSheet.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

constexpr std::size_t kHeaderSize = 16;
// Name length, one name byte, type, offset and size: 20 bytes, the least an index entry can take.
constexpr std::size_t kMinEntrySize = 2 + 1 + 1 + 8 + 8;  // names are never empty

// Little-endian, whatever the machine's own order: the bytes 34 12 (hex) read with width 2 give
// 0x1234. The range is not checked here, so callers make sure that `pos + width` fits first.
std::uint64_t Read(std::span<const std::uint8_t> bytes, std::size_t pos, int width) {
    std::uint64_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | bytes[pos + static_cast<std::size_t>(i)];
    return v;
}

// Sprite is a type to ask for, never one to store: sprites come out of Texture entries.
bool StoredType(std::uint8_t t) {
    return t == static_cast<std::uint8_t>(AssetType::Text) ||
           t == static_cast<std::uint8_t>(AssetType::Texture) ||
           t == static_cast<std::uint8_t>(AssetType::AudioClip);
}

}  // namespace

std::optional<std::vector<AssetBundle::Entry>> AssetBundle::ParseIndex(std::span<const std::uint8_t> bytes,
                                                                       std::string* reason) {
    auto fail = [&](std::string why) -> std::optional<std::vector<Entry>> {
        if (reason) *reason = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() < kHeaderSize) return fail("shorter than its header");
    if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) return fail("not a bundle");
    if (Read(bytes, 8, 4) != kVersion) return fail("unknown version " + std::to_string(Read(bytes, 8, 4)));
    const std::uint64_t count = Read(bytes, 12, 4);
    // Bounds the reserve below by the real file size: 56 bytes leave 40 after the header, room for
    // at most 2 entries, so a count of 3 is refused before any memory is taken for it.
    if (count > (bytes.size() - kHeaderSize) / kMinEntrySize) return fail("entry count larger than the file");
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    std::size_t pos = kHeaderSize;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string at = "entry " + std::to_string(i) + ": ";
        // `pos` never passes the end, because each advance is checked beforehand; the unsigned
        // subtraction therefore cannot wrap.
        if (bytes.size() - pos < 2) return fail(at + "index cut short");
        const std::size_t nameLength = static_cast<std::size_t>(Read(bytes, pos, 2));
        pos += 2;
        if (nameLength == 0 || nameLength > kMaxNameLength) return fail(at + "bad name length");
        if (bytes.size() - pos < nameLength + 1 + 8 + 8) return fail(at + "index cut short");
        Entry e;
        e.name.assign(reinterpret_cast<const char*>(bytes.data() + pos), nameLength);
        pos += nameLength;
        if (e.name.find('\0') != std::string::npos) return fail(at + "name holds a NUL character");
        const std::uint8_t type = bytes[pos++];
        if (!StoredType(type)) return fail(at + "unknown type " + std::to_string(type));
        e.type = static_cast<AssetType>(type);
        e.offset = Read(bytes, pos, 8);
        e.size = Read(bytes, pos + 8, 8);
        pos += 16;
        entries.push_back(std::move(e));
    }
    // A second pass, since only now is `pos` the end of the index, and data may not start before
    // it. The size is compared with what remains after the offset instead of adding the two, as a
    // sum of 64-bit values could wrap round to a small number. An empty entry may sit right at the
    // end of the file.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.offset < pos || e.offset > bytes.size() || e.size > bytes.size() - e.offset)
            return fail("entry " + std::to_string(i) + " ('" + e.name + "'): data outside the file");
    }
    return entries;
}

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes) {
        Log::Error("AssetBundle: cannot read '" + file.string() + "'");
        return nullptr;
    }
    return LoadFromMemory(std::move(*bytes), file.filename().string());
}

AssetBundle* AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    std::string reason;
    auto index = ParseIndex(bytes, &reason);
    if (!index) {
        Log::Error("AssetBundle: broken index in '" + name + "': " + reason);
        return nullptr;
    }
    // Created only once the index has parsed, so a broken bundle leaves nothing in the store.
    // Entries hold offsets, not pointers, and stay right when the bytes move.
    AssetBundle& bundle = AssetStore::Create<AssetBundle>();
    bundle.SetName(std::move(name));
    bundle.data = std::move(bytes);
    bundle.entries = std::move(*index);
    return &bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const Entry& e : entries) names.push_back(e.name);
    return names;
}

// With duplicate names the first entry wins.
const AssetBundle::Entry* AssetBundle::Find(std::string_view name) const {
    for (const Entry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

// A view into the bundle's own bytes, valid only while the bundle lives. ParseIndex has already
// proved the range.
std::span<const std::uint8_t> AssetBundle::BytesOf(const Entry& entry) const {
    return std::span<const std::uint8_t>(data).subspan(static_cast<std::size_t>(entry.offset),
                                                       static_cast<std::size_t>(entry.size));
}

Asset* AssetBundle::LoadEntry(const Entry& entry) {
    // An asset destroyed elsewhere leaves an empty handle here, and the entry is then built anew.
    if (auto it = loaded.find(entry.name); it != loaded.end() && it->second) return it->second.Get();
    // A failed entry is not decoded again, so its error is logged once per bundle.
    if (damaged.count(entry.name)) return nullptr;
    const auto bytes = BytesOf(entry);
    Asset* result = nullptr;
    switch (entry.type) {
        case AssetType::Text: {
            result = &AssetStore::Create<TextAsset>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            result->SetName(entry.name);
            break;
        }
        case AssetType::Texture: {
            Texture& t = AssetStore::Create<Texture>();
            std::string reason;
            if (!t.LoadImage(bytes, entry.name, &reason)) {
                Log::Error("AssetBundle: the picture '" + entry.name + "' in '" + Name() +
                           "' cannot be used: " + reason);
                AssetStore::Destroy(t);
                damaged.insert(entry.name);
                return nullptr;
            }
            t.SetName(Resources::FileNameWithoutExtension(entry.name));
            // Settings lie in a sibling entry, 'a.png.meta' for 'a.png'; without one the texture
            // keeps its own wrap mode.
            if (const Entry* meta = Find(entry.name + ".meta")) {
                const auto m = BytesOf(*meta);
                t.SetWrapMode(
                    SpriteSheet::Read({reinterpret_cast<const char*>(m.data()), m.size()}, t.Height())
                        .wrapMode);
            }
            result = &t;
            break;
        }
        case AssetType::AudioClip: {
            AudioClip& c = AssetStore::Create<AudioClip>();
            if (!c.LoadWav(bytes)) {
                Log::Error("AssetBundle: '" + entry.name + "' in '" + Name() +
                           "' is damaged or not a WAV sound");
                AssetStore::Destroy(c);
                damaged.insert(entry.name);
                return nullptr;
            }
            c.SetName(Resources::FileNameWithoutExtension(entry.name));
            result = &c;
            break;
        }
        default:
            return nullptr;
    }
    loaded[entry.name] = Handle<Asset>(result);
    return result;
}

std::vector<Asset*> AssetBundle::SpritesOf(const Entry& entry) {
    std::vector<Asset*> out;
    if (auto it = loadedSprites.find(entry.name); it != loadedSprites.end()) {
        // One destroyed sprite is enough to have the whole set cut again. An empty set counts as
        // intact and is returned as it is.
        const bool intact =
            std::all_of(it->second.begin(), it->second.end(), [](const auto& h) { return bool(h); });
        if (intact) {
            for (const auto& h : it->second) out.push_back(h.Get());
            return out;
        }
    }
    // Goes through LoadEntry so that the sprites share the texture handed out for the same name.
    auto* texture = dynamic_cast<Texture*>(LoadEntry(entry));
    if (!texture) return out;
    SpriteMeta meta;
    if (const Entry* metaEntry = Find(entry.name + ".meta")) {
        const auto m = BytesOf(*metaEntry);
        meta = SpriteSheet::Read({reinterpret_cast<const char*>(m.data()), m.size()}, texture->Height());
    }
    auto& handles = loadedSprites[entry.name];
    handles.clear();
    for (Sprite* s : SpriteSheet::Cut(*texture, meta, texture->Name())) {
        handles.emplace_back(s);
        out.push_back(s);
    }
    return out;
}

Asset* AssetBundle::LoadAsset(std::string_view name, AssetType type) {
    const Entry* e = Find(name);
    if (!e) return nullptr;
    if (type == AssetType::Sprite) {
        if (e->type != AssetType::Texture) return nullptr;
        auto sprites = SpritesOf(*e);
        // Asking for a single sprite of a sheet gives the first one cut.
        return sprites.empty() ? nullptr : sprites.front();
    }
    if (e->type != type) return nullptr;
    return LoadEntry(*e);
}

std::vector<Asset*> AssetBundle::LoadAssetWithSubAssets(std::string_view name, AssetType type) {
    const Entry* e = Find(name);
    if (!e) return {};
    if (type == AssetType::Sprite)
        return e->type == AssetType::Texture ? SpritesOf(*e) : std::vector<Asset*>{};
    if (e->type != type) return {};
    Asset* a = LoadEntry(*e);
    return a ? std::vector<Asset*>{a} : std::vector<Asset*>{};
}

// With false, the loaded objects stay in the store and outlive the bundle. With true, sprites go
// before the textures they were cut from, and handles already empty are skipped.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [name, sprites] : loadedSprites)
            for (auto& h : sprites)
                if (Asset* a = h.Get()) AssetStore::Destroy(*a);
        for (auto& [name, h] : loaded)
            if (Asset* a = h.Get()) AssetStore::Destroy(*a);
    }
    // Must come last: this destroys the object the method runs on, and no member may be touched
    // afterwards.
    AssetStore::Destroy(*this);
}

}  // namespace ss
