#pragma once
// One target of a page's picture: the component that shows it and where in it the picture goes.

#include <string>
#include <vector>

#include "platform/assets/Material.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

struct ObjectToAttach {
    Handle<ss::Component> Component;
    /// The field to fill, for components served by field name.
    std::string FieldName;
    /// For array and list fields: the positions that receive the picture (true = this index).
    std::vector<bool> PositionsInCollection;
    /// For sprite targets: the sprite to take out of the picture.
    std::string SpriteName;
    /// For material targets: the material whose main texture is the picture.
    Handle<ss::Material> Material;
};

}  // namespace ss
