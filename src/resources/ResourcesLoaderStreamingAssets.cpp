/*
 * Finds assets by name prefix across the asset bundles that are loaded. The constructor lists the
 * available bundle names and gives the loader to a helper component, which can then ask for
 * bundles through LoadBundles; lookups search only those loaded so far and do not load a bundle
 * themselves. bundles and fileNames are parallel: index i in both means the same bundle, so
 * whatever adds to or removes from one must do the same to the other.
 */
#include "resources/ResourcesLoaderStreamingAssets.h"

#include <algorithm>
#include <filesystem>

#include "platform/assets/Resources.h"
#include "platform/assets/StreamingAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Keeps a bundle name inside the folder: a separator, a drive colon or ".." could lead the joined
// path elsewhere, so "menu" passes and "a/menu" is refused.
bool PlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

ResourcesLoaderStreamingAssets::ResourcesLoaderStreamingAssets() {
    std::error_code ec;
    const std::filesystem::path folder = StreamingAssets::Folder();
    std::vector<std::string> names;
    // The error_code overloads do not throw, so a missing folder just gives an empty list.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& file = it->path();
        if (file.extension() != ".manifest") continue;
        const std::string name = file.stem().string();
        if (name != "StreamingAssets") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    allBundleNames = std::move(names);
    Engine* engine = Engine::Current();
    StreamingAssetsHelperBase* found = engine ? engine->FindComponent<StreamingAssetsHelperBase>() : nullptr;
    if (!found) {
        Log::Warning("Can't find StreamingAssetsHelper.");
        return;
    }
    // Set before Init, so that the helper is already in place if Init leads back to
    // SetNavigationController; the bundle names are ready by then too.
    helper = found;
    found->Init(*this);
}

void ResourcesLoaderStreamingAssets::SetNavigationController(NavigationControllerBase* controller) {
    if (StreamingAssetsHelperBase* h = helper.Get()) h->InitNavigationControllerActions(controller);
}

void ResourcesLoaderStreamingAssets::LoadBundles(const std::vector<std::string>& names, bool /*async*/) {
    for (const std::string& name : names) {
        if (std::find(fileNames.begin(), fileNames.end(), name) != fileNames.end()) continue;
        if (!PlainFileName(name)) {
            Log::Error("ResourcesLoaderStreamingAssets: refused bundle name '" + name + "'");
            continue;
        }
        AssetBundle* bundle = AssetBundle::LoadFromFile(StreamingAssets::Folder() / name);
        // A failed load adds to neither list, so the name can be tried again later.
        if (!bundle) continue;
        fileNames.push_back(name);
        bundles.emplace_back(bundle);
    }
}

void ResourcesLoaderStreamingAssets::UnloadBundle(std::string_view name, bool unloadAllLoadedObjects) {
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        AssetBundle* bundle = bundles[i].Get();
        if (!bundle || bundle->Name() != name) continue;
        Log::Info("Unloading Bundle " + bundle->Name());
        // Both lists lose index i together, and before Unload, so neither still names a bundle
        // being unloaded.
        bundles.erase(bundles.begin() + static_cast<std::ptrdiff_t>(i));
        fileNames.erase(fileNames.begin() + static_cast<std::ptrdiff_t>(i));
        bundle->Unload(unloadAllLoadedObjects);
        return;
    }
}

void ResourcesLoaderStreamingAssets::Unload(Object* resource) {
    for (std::size_t i = 0; resource && i < bundles.size(); ++i) {
        if (static_cast<Object*>(bundles[i].Get()) != resource) continue;
        AssetBundle* bundle = bundles[i].Get();
        bundles.erase(bundles.begin() + static_cast<std::ptrdiff_t>(i));
        fileNames.erase(fileNames.begin() + static_cast<std::ptrdiff_t>(i));
        bundle->Unload(false);
        // Leaves the loop, not the method: unused assets are released for a null or non-bundle
        // resource too.
        break;
    }
    Resources::UnloadUnusedAssets();
}

Asset* ResourcesLoaderStreamingAssets::FindAssetByFullPath(std::string_view fullName, AssetType type) {
    const std::string name = Lower(fullName);
    for (const auto& handle : bundles) {
        AssetBundle* bundle = handle.Get();
        if (!bundle) continue;
        for (const AssetBundle::Entry& e : bundle->Entries()) {
            // A prefix match: "assets/resources/menu/bg" finds "assets/resources/menu/bg.png", and
            // an entry that does not load as the wanted type is passed over for the next.
            if (e.name.compare(0, name.size(), name) != 0) continue;
            if (Asset* a = bundle->LoadAsset(e.name, type)) return a;
        }
    }
    Log::Error("Incorrect asset name:" + name);
    return nullptr;
}

std::vector<Asset*> ResourcesLoaderStreamingAssets::FindAssetsByFullPath(std::string_view fullName,
                                                                         AssetType type) {
    const std::string name = Lower(fullName);
    for (const auto& handle : bundles) {
        AssetBundle* bundle = handle.Get();
        if (!bundle) continue;
        for (const AssetBundle::Entry& e : bundle->Entries()) {
            if (e.name.compare(0, name.size(), name) != 0) continue;
            auto found = bundle->LoadAssetWithSubAssets(e.name, type);
            if (!found.empty()) return found;
        }
    }
    // A miss is not logged here, unlike in FindAssetByFullPath; the caller just gets an empty
    // list.
    return {};
}

Asset* ResourcesLoaderStreamingAssets::LoadAsset(std::string_view path, AssetType type) {
    return FindAssetByFullPath("Assets/Resources/" + std::string(path), type);
}

std::vector<Sprite*> ResourcesLoaderStreamingAssets::ExtractSprites(std::string_view path, Texture*) {
    // One leading slash is dropped because the prefix already ends in one: "/menu/bg" becomes
    // "Assets/Resources/menu/bg".
    std::string name = PathWithoutExtension(path);
    if (!name.empty() && name.front() == '/') name.erase(0, 1);
    std::vector<Sprite*> out;
    for (Asset* a : FindAssetsByFullPath("Assets/Resources/" + name, AssetType::Sprite))
        if (auto* s = dynamic_cast<Sprite*>(a)) out.push_back(s);
    return out;
}

}  // namespace ss
