#pragma once
// Loads the built-in resources as ordinary assets.

#include "resources/ResourcesLoaderBase.h"

namespace ss {

class ResourcesLoaderDefault : public ResourcesLoaderBase {
  public:
    Asset* LoadAsset(std::string_view path, AssetType type) override;
    /// A node or component is destroyed; a picture or sprite loses this claim only and goes when nothing
    /// refers to it (Resources::ReleaseAsset).
    void Unload(Object* resource) override;
    /// Every sprite of the picture at the path's directory, "/", and its file name without extension;
    /// the texture is not used.
    std::vector<Sprite*> ExtractSprites(std::string_view path, Texture* texture) override;
    void SetNavigationController(NavigationControllerBase*) override {}
};

}  // namespace ss
