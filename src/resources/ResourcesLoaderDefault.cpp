#include "resources/ResourcesLoaderDefault.h"

#include "platform/assets/Resources.h"

namespace ss {

Asset* ResourcesLoaderDefault::LoadAsset(std::string_view path, AssetType type) {
    return Resources::LoadAsset(Relative(path), type);
}

void ResourcesLoaderDefault::Unload(Object* resource) {
    // A cached picture may be shown by other lists and atlases too: only this claim goes.
    if (auto* asset = dynamic_cast<Asset*>(resource)) {
        Resources::ReleaseAsset(*asset);
        return;
    }
    DestroyResource(resource);
}

std::vector<Sprite*> ResourcesLoaderDefault::ExtractSprites(std::string_view path, Texture*) {
    return Resources::LoadSprites(Relative(PathWithoutExtension(path)));
}

}  // namespace ss
