#pragma once
// Loads assets from asset bundles in the streaming assets folder. Assets are named in the bundles by
// their lower-cased project path ("assets/resources/menu/bg.png").

#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/core/Handle.h"
#include "resources/ResourcesLoaderBase.h"
#include "resources/StreamingAssetsHelperBase.h"

namespace ss {

class ResourcesLoaderStreamingAssets : public ResourcesLoaderBase {
  public:
    /// Lists the bundles of the streaming assets folder (its "*.manifest" files, except
    /// "StreamingAssets") and hands itself to the scene's StreamingAssetsHelperBase, if there is one.
    ResourcesLoaderStreamingAssets();

    /// `FindAssetByFullPath` of "Assets/Resources/" + path.
    Asset* LoadAsset(std::string_view path, AssetType type) override;
    /// A loaded bundle is unloaded (keeping its objects); then unused assets are released.
    void Unload(Object* resource) override;
    /// The sprites of "Assets/Resources/" + the path without extension; the texture is not used.
    std::vector<Sprite*> ExtractSprites(std::string_view path, Texture* texture) override;
    void SetNavigationController(NavigationControllerBase* controller) override;

    /// Loads each named bundle file of the folder that is not loaded yet. Loading is synchronous either
    /// way: an asynchronous request completes before this returns.
    void LoadBundles(const std::vector<std::string>& names, bool async);
    void UnloadBundle(std::string_view name, bool unloadAllLoadedObjects);
    /// The live list of loaded bundles, in load order.
    std::vector<Handle<AssetBundle>>& GetLoadedAssetBundles() { return bundles; }
    const std::vector<std::string>& LoadedFileNames() const { return fileNames; }
    const std::vector<std::string>& AllBundleNames() const { return allBundleNames; }

    /// The first asset, bundles in load order and names in bundle order, whose lower-cased name begins
    /// with `fullName` lower-cased and that loads as `type`; fails with "Incorrect asset name:".
    Asset* FindAssetByFullPath(std::string_view fullName, AssetType type);
    /// The same search; each matching name gives its asset with its sub-assets of `type`, and the first
    /// non-empty list is the result (empty when none).
    std::vector<Asset*> FindAssetsByFullPath(std::string_view fullName, AssetType type);

  private:
    std::vector<Handle<AssetBundle>> bundles;
    std::vector<std::string> fileNames;
    std::vector<std::string> allBundleNames;
    Handle<StreamingAssetsHelperBase> helper;
};

}  // namespace ss
