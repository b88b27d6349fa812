/*
 * Decodes pictures from raw bytes and cuts their sprites by meta files, leaving other asset types
 * to Resources. LoadAsset makes the texture, and ExtractSprites cuts it and enters both in a cache
 * keyed by the path without its leading slash. From then on LoadAsset returns the cached texture
 * for that path, and Unload destroys texture and sprites together. The cache and the set of
 * undecodable paths are static, so all instances share them.
 */
#include "resources/ResourcesLoaderBytes.h"

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteSheet.h"
#include "platform/core/Log.h"
#include "resources/YAMLParser.h"

namespace ss {
namespace {

// A missing resource gives nullopt and an empty one gives an empty string, so callers can tell
// them apart.
std::optional<std::string> ReadText(std::string_view path) {
    auto bytes = Resources::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

const std::vector<std::string>& ResourcesLoaderBytes::PictureExtensions() {
    // Order decides between files of the same name: with "bg.png" and "bg.jpg" both present,
    // "bg.png" is loaded.
    static const std::vector<std::string> ext = {".png", ".jpg", ".jpeg", ".bmp", ".tif", ".tga", ".psd"};
    return ext;
}

std::map<std::string, ResourcesLoaderBytes::CacheEntry, std::less<>>& ResourcesLoaderBytes::Cache() {
    static std::map<std::string, CacheEntry, std::less<>> cache;
    return cache;
}

std::set<std::string, std::less<>>& ResourcesLoaderBytes::Damaged() {
    static std::set<std::string, std::less<>> damaged;
    return damaged;
}

std::size_t ResourcesLoaderBytes::CachedCount() {
    return Cache().size();
}

// Handles whose object is already gone give null and are skipped. Clearing the damaged set as well
// lets those pictures be tried again.
void ResourcesLoaderBytes::ClearCache() {
    for (auto& [path, entry] : Cache()) {
        for (auto& s : entry.sprites)
            if (Sprite* sprite = s.Get()) AssetStore::Destroy(*sprite);
        if (Texture* t = entry.texture.Get()) AssetStore::Destroy(*t);
    }
    Cache().clear();
    Damaged().clear();
}

Asset* ResourcesLoaderBytes::LoadAsset(std::string_view rawPath, AssetType type) {
    const std::string path(Relative(rawPath));
    if (type != AssetType::Texture) return Resources::LoadAsset(path, type);
    // An entry whose texture has been destroyed does not count as a hit, and the picture is
    // decoded again.
    if (auto it = Cache().find(path); it != Cache().end() && it->second.texture)
        return it->second.texture.Get();
    if (Damaged().count(path)) return nullptr;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string found;
    for (const std::string& ext : PictureExtensions()) {
        // The first extension that exists ends the search, even if its bytes then cannot be read;
        // that case is reported like a missing picture.
        if (!Resources::Exists(path + ext)) continue;
        bytes = Resources::ReadBytes(path + ext);
        found = path + ext;
        break;
    }
    if (!bytes) {
        Log::Error("Incorrect asset name:" + path);
        return nullptr;
    }
    Texture& texture = AssetStore::Create<Texture>(2, 2);
    texture.SetFilter(FilterMode::Bilinear);
    texture.SetWrapMode(ReadWrapModeFromMeta(path + ".png.meta"));
    std::string reason;
    if (!texture.LoadImage(*bytes, found, &reason)) {
        Log::Error("ResourcesLoaderBytes: the picture '" + found + "' cannot be used: " + reason);
        // The store already holds the new texture, so it must be destroyed on failure. Remembering
        // the path keeps later calls from decoding and logging again.
        AssetStore::Destroy(texture);
        Damaged().insert(path);
        return nullptr;
    }
    texture.SetName(Resources::FileNameWithoutExtension(path));
    return &texture;
}

void ResourcesLoaderBytes::Unload(Object* resource) {
    // Without this check a null argument would match a cache entry whose texture is gone, since
    // that handle also gives null.
    if (!resource) return;
    for (auto it = Cache().begin(); it != Cache().end(); ++it) {
        if (static_cast<Object*>(it->second.texture.Get()) != resource) continue;
        // The entry is moved out before erasing because its handles are still needed to destroy
        // the objects. The erase invalidates the iterator, so the loop has to end here.
        CacheEntry entry = std::move(it->second);
        Cache().erase(it);
        for (auto& s : entry.sprites)
            if (Sprite* sprite = s.Get()) AssetStore::Destroy(*sprite);
        if (Texture* t = entry.texture.Get()) AssetStore::Destroy(*t);
        return;
    }
    DestroyResource(resource);
}

// A live cache entry answers at once and the passed texture is ignored. Otherwise the passed
// texture is cut and becomes the cached one, to be destroyed later by Unload or ClearCache.
std::vector<Sprite*> ResourcesLoaderBytes::ExtractSprites(std::string_view rawPath, Texture* texture) {
    const std::string path(Relative(rawPath));
    std::vector<Sprite*> out;
    if (auto it = Cache().find(path); it != Cache().end()) {
        if (it->second.texture) {
            for (auto& s : it->second.sprites)
                if (Sprite* sprite = s.Get()) out.push_back(sprite);
            return out;
        }
        Cache().erase(it);  // its picture was destroyed behind the cache's back
    }
    // Nothing is cached for a null texture, so a later call with a real one can still cut it.
    if (!texture) return out;
    std::optional<std::vector<SpriteInfo>> records;
    // The first extension whose meta gives records wins; the remaining ones are not read.
    for (const std::string& ext : PictureExtensions()) {
        records = ReadMeta(path + ext + ".meta");
        if (records) break;
    }
    SpriteMeta meta;
    if (records) {
        std::vector<SpriteSlice> slices;
        // Just the y coordinate is converted, using the texture's height, so the picture must be
        // decoded before this point. The other rectangle values are copied.
        for (const SpriteInfo& r : *records)
            slices.push_back({r.Name,
                              Rect{r.Rect.x, TopRowOf(r.Rect, static_cast<float>(texture->Height())),
                                   r.Rect.width, r.Rect.height},
                              r.Size});
        meta.sprites = std::move(slices);
    } else {
        meta.pixelsPerUnit = ReadSpriteSizeFromMeta(path + ".meta");
    }
    out = SpriteSheet::Cut(*texture, meta, Resources::FileNameWithoutExtension(path));
    // From here the path counts as cached. The handles do not keep stale pointers usable: a
    // destroyed sprite is simply left out of later results.
    CacheEntry& entry = Cache()[path];
    entry.texture = texture;
    entry.sprites.assign(out.begin(), out.end());
    return out;
}

std::optional<std::vector<SpriteInfo>> ResourcesLoaderBytes::ReadMeta(std::string_view path) {
    auto text = ReadText(path);
    if (!text) return std::nullopt;
    return YAMLParser::ParseSpritesRect(*text);
}

float ResourcesLoaderBytes::ReadSpriteSizeFromMeta(std::string_view path) {
    auto text = ReadText(path);
    if (!text) return 100;
    return YAMLParser::ParseSpriteSize(*text).value_or(100.0f);
}

TextureWrapMode ResourcesLoaderBytes::ReadWrapModeFromMeta(std::string_view path) {
    auto text = ReadText(path);
    if (!text) return TextureWrapMode::Clamp;
    return YAMLParser::ParseWrapMode(*text);
}

}  // namespace ss
