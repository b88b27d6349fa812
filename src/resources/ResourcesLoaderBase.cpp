/*
 * Chooses, holds and releases the application's resource loader, and gives the concrete loaders
 * their shared path and destruction helpers. Create builds a loader, SetShared moves it into the
 * slot in EntryPointBase, and Shared hands out a plain pointer to it. The slot is the owner, so a
 * pointer from Shared is dead after ResetShared.
 */
#include "resources/ResourcesLoaderBase.h"

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "resources/ResourcesLoaderBytes.h"
#include "resources/ResourcesLoaderDefault.h"
#include "resources/ResourcesLoaderStreamingAssets.h"
#include "resources/SpriteMetaReader.h"
#include "shell/EntryPointBase.h"

namespace ss {
ResourcesLoaderBase::ResourcesLoaderBase() {
    SpriteMetaReader::Install();
}

std::unique_ptr<ResourcesLoaderBase> ResourcesLoaderBase::Create(ResourcesLoadType type) {
    switch (type) {
        case ResourcesLoadType::Bytes:
            return std::make_unique<ResourcesLoaderBytes>();
        case ResourcesLoadType::StreamingAssets:
            return std::make_unique<ResourcesLoaderStreamingAssets>();
        // Default, like a value outside the enum, ends at the loader built after the switch.
        case ResourcesLoadType::Default:
            break;
    }
    return std::make_unique<ResourcesLoaderDefault>();
}

ResourcesLoaderBase* ResourcesLoaderBase::Shared() {
    return EntryPointBase::ResourcesLoader.get();
}

// An occupied slot is left as it is; replacing a loader takes ResetShared first.
bool ResourcesLoaderBase::SetShared(std::unique_ptr<ResourcesLoaderBase> loader) {
    if (EntryPointBase::ResourcesLoader) return false;
    EntryPointBase::ResourcesLoader = std::move(loader);
    return true;
}

void ResourcesLoaderBase::ResetShared() {
    EntryPointBase::ResourcesLoader.reset();
}

std::string ResourcesLoaderBase::PathWithoutExtension(std::string_view path) {
    std::string p(path);
    // Backslashes go first so that the search for the last slash sees both styles: "Menu\bg.png"
    // becomes "Menu/bg", and "bg.png" becomes "/bg".
    for (char& c : p)
        if (c == '\\') c = '/';
    const std::size_t slash = p.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : p.substr(0, slash);
    return directory + "/" + Resources::FileNameWithoutExtension(p);
}

std::string_view ResourcesLoaderBase::Relative(std::string_view path) {
    // "/bg" becomes "bg", while "//bg" and a lone "/" stay unchanged. The result views the
    // caller's characters, which must outlive it.
    if (path.size() > 1 && path[0] == '/' && path[1] != '/') path.remove_prefix(1);
    return path;
}

void ResourcesLoaderBase::DestroyResource(Object* resource) {
    if (!resource) return;
    // Assets are handled before the engine is asked for, so they can be released without one.
    // Nodes and components are left alone when no engine is current.
    if (auto* asset = dynamic_cast<Asset*>(resource)) {
        Resources::UnloadAsset(*asset);
        return;
    }
    Engine* engine = Engine::Current();
    if (!engine) return;
    if (auto* node = dynamic_cast<Node*>(resource)) {
        engine->Destroy(*node);
    } else if (auto* component = dynamic_cast<Component*>(resource)) {
        engine->Destroy(*component);
    }
}

}  // namespace ss
