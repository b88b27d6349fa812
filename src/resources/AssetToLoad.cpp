/*
 * Forwards to the loader's own path rule, so both derive the same name.
 */
#include "resources/AssetToLoad.h"

#include "resources/ResourcesLoaderBase.h"

namespace ss {

std::string AssetToLoad::PathWithoutExtension() const {
    return ResourcesLoaderBase::PathWithoutExtension(Path);
}

}  // namespace ss
