#pragma once
// The one interface through which the application loads pictures, sounds, texts and object templates by
// a path below the resources folder without extension, whatever the storage behind it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetType.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "shell/ResourcesLoadType.h"

namespace ss {

class NavigationControllerBase;

class ResourcesLoaderBase {
  public:
    virtual ~ResourcesLoaderBase() = default;
    ResourcesLoaderBase(const ResourcesLoaderBase&) = delete;
    ResourcesLoaderBase& operator=(const ResourcesLoaderBase&) = delete;

    /// The resource of type T at `path`, or nullptr. The asset store owns it; hold it by Handle.
    template <class T>
    T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path, AssetTypeOf<T>::value));
    }
    virtual Asset* LoadAsset(std::string_view path, AssetType type) = 0;
    /// Releases something Load returned (a node or component is destroyed).
    virtual void Unload(Object* resource) = 0;
    /// The sprites that belong to a picture.
    virtual std::vector<Sprite*> ExtractSprites(std::string_view path, Texture* texture) = 0;
    virtual void SetNavigationController(NavigationControllerBase* controller) = 0;

    /// A new loader of the kind the setting names.
    static std::unique_ptr<ResourcesLoaderBase> Create(ResourcesLoadType type);
    /// The application's loader, in the entry's `ResourcesLoader` slot; nullptr before start-up.
    static ResourcesLoaderBase* Shared();
    /// Fills the slot; false (the given loader dropped) when it already holds one.
    static bool SetShared(std::unique_ptr<ResourcesLoaderBase> loader);
    /// Empties the slot (tests, shutdown).
    static void ResetShared();

    /// The directory part of `path`, "/", and its file name without extension ("/" and the bare name
    /// when it has no directory); backslashes read as "/".
    static std::string PathWithoutExtension(std::string_view path);

  protected:
    ResourcesLoaderBase();
    /// `path` as the resources folder takes it: the single leading "/" of a path without a directory
    /// is dropped.
    static std::string_view Relative(std::string_view path);
    /// Destroys a node or component (end of frame) or an asset (at once).
    static void DestroyResource(Object* resource);
};

}  // namespace ss
