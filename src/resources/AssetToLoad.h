#pragma once
// One picture file of a page's resource list, with its targets.

#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/core/Node.h"
#include "resources/ObjectToAttach.h"

namespace ss {

struct AssetToLoad {
    std::vector<ObjectToAttach> ObjectsToLoading;
    /// Kept with the entry; not used when loading.
    std::vector<Handle<Node>> AdditionalSceneObjects;
    /// Below the resources folder, with the extension ("Menu/background.png").
    std::string Path;
    /// The picture while it is loaded.
    Handle<Texture> LoadedTexture;
    bool IsExpandedInInspector = false;

    /// The directory part of Path, "/", and the file name without extension; "/" and the bare name when
    /// Path has no directory.
    std::string PathWithoutExtension() const;
};

}  // namespace ss
