#pragma once
// A fixed accessor for one component kind: the kind of resource it moves and how to read and write it.

#include <functional>

#include "platform/assets/Asset.h"
#include "platform/core/Component.h"

namespace ss {

enum class AccessResourceType { Texture, Sprite, Material };

struct AccessResources {
    AccessResourceType Type = AccessResourceType::Texture;
    std::function<Asset*(Component&)> GetResources;
    /// Takes the new resource, or nullptr to clear.
    std::function<void(Component&, Asset*)> SetResources;
};

}  // namespace ss
