#pragma once
// A loader over a list of asset bundles handed to it; it loads by path from the built-in resources and
// its full-path lookups always fail. No setting selects it.
//
// The bundles are the caller's: the loader answers whether one of a name is in its list and unloads them
// all, with everything loaded from them; replacing the list unloads nothing.

#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "resources/ResourcesLoaderDefault.h"

namespace ss {

class ResourcesLoaderFromAssetBundle : public ResourcesLoaderBase {
  public:
    /// The built-in resource at `path`; nothing, with "Incorrect asset name:" and the path, when missing.
    Asset* LoadAsset(std::string_view path, AssetType type) override;
    /// Nothing: what Load returned stays loaded.
    void Unload(Object*) override {}
    std::vector<Sprite*> ExtractSprites(std::string_view path, Texture* texture) override;
    void SetNavigationController(NavigationControllerBase*) override {}

    void SetAssetBundles(std::vector<Handle<AssetBundle>> list) { bundles = std::move(list); }
    void SetAppName(std::string name) { appName = std::move(name); }
    const std::string& AppName() const { return appName; }
    /// Unloads every bundle with all its loaded objects and empties the list.
    void UnloadAllAssetBundles();
    bool IsAssetBundleLoaded(std::string_view name) const;
    /// Always nothing, with "Incorrect asset name:" and the lower-cased name.
    Asset* FindAssetByFullPath(std::string_view fullName, AssetType type);
    std::vector<Asset*> FindAssetsByFullPath(std::string_view fullName, AssetType type);

  private:
    std::vector<Handle<AssetBundle>> bundles;
    std::string appName;
    ResourcesLoaderDefault builtIn;
};

}  // namespace ss
