/*
 * Loads by path through the built-in loader it holds, and separately keeps a list of bundles that
 * it can query by name and unload. Path loads never look into the bundles.
 */
#include "resources/ResourcesLoaderFromAssetBundle.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace ss {
namespace {

void FailLookup(std::string_view fullName) {
    std::string name(fullName);
    // Taking unsigned char keeps tolower defined for bytes above 127.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    Log::Error("Incorrect asset name:" + name);
}

}  // namespace

Asset* ResourcesLoaderFromAssetBundle::LoadAsset(std::string_view path, AssetType type) {
    Asset* asset = builtIn.LoadAsset(path, type);
    if (!asset) Log::Error("Incorrect asset name:" + std::string(path));
    return asset;
}

std::vector<Sprite*> ResourcesLoaderFromAssetBundle::ExtractSprites(std::string_view path, Texture* texture) {
    return builtIn.ExtractSprites(path, texture);
}

void ResourcesLoaderFromAssetBundle::UnloadAllAssetBundles() {
    // The list is moved aside first, so it is already empty while the bundles unload; handles
    // whose bundle is gone are skipped.
    auto doomed = std::move(bundles);
    bundles.clear();
    for (auto& h : doomed)
        if (AssetBundle* b = h.Get()) b->Unload(true);
}

bool ResourcesLoaderFromAssetBundle::IsAssetBundleLoaded(std::string_view name) const {
    // Tests the handle before reading the name, so a bundle destroyed elsewhere counts as not
    // loaded. The name must match exactly, case included.
    return std::any_of(bundles.begin(), bundles.end(), [&](const auto& h) { return h && h->Name() == name; });
}

Asset* ResourcesLoaderFromAssetBundle::FindAssetByFullPath(std::string_view fullName, AssetType) {
    FailLookup(fullName);
    return nullptr;
}

std::vector<Asset*> ResourcesLoaderFromAssetBundle::FindAssetsByFullPath(std::string_view fullName,
                                                                         AssetType) {
    FailLookup(fullName);
    return {};
}

}  // namespace ss
