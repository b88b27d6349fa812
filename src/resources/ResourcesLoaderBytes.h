#pragma once
// Loads pictures from raw-byte resources named with their file extension ("Menu/bg.png"), with their
// sprite meta files beside them ("Menu/bg.png.meta"); everything else as the default loader does.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "resources/ResourcesLoaderBase.h"
#include "resources/SpriteInfo.h"

namespace ss {

class ResourcesLoaderBytes : public ResourcesLoaderBase {
  public:
    /// The order in which picture and meta lookups try extensions.
    static const std::vector<std::string>& PictureExtensions();

    /// A texture is decoded anew on every call unless ExtractSprites cached one under the same path.
    /// Fails with "Incorrect asset name:" and the path when no picture resource exists.
    Asset* LoadAsset(std::string_view path, AssetType type) override;
    /// Removes the cache entry of a cached picture (its sprites go with it) or destroys the resource.
    void Unload(Object* resource) override;
    /// The sprites of the picture by its meta ("<path><ext>.meta", extensions in order), or one sprite
    /// over the whole texture named after the file; made once and cached under `path`.
    std::vector<Sprite*> ExtractSprites(std::string_view path, Texture* texture) override;
    void SetNavigationController(NavigationControllerBase*) override {}

    static std::optional<std::vector<SpriteInfo>> ReadMeta(std::string_view path);
    /// 100 when the resource does not exist or gives no value.
    static float ReadSpriteSizeFromMeta(std::string_view path);
    /// Clamp when the resource does not exist.
    static TextureWrapMode ReadWrapModeFromMeta(std::string_view path);

    /// Number of pictures in the class-wide cache.
    static std::size_t CachedCount();
    /// Destroys every cached picture and its sprites (tests, shutdown).
    static void ClearCache();

  private:
    struct CacheEntry {
        Handle<Texture> texture;
        std::vector<Handle<Sprite>> sprites;
    };
    static std::map<std::string, CacheEntry, std::less<>>& Cache();
    /// Pictures that failed to decode: logged once, then given as nothing until `ClearCache`.
    static std::set<std::string, std::less<>>& Damaged();
};

}  // namespace ss
