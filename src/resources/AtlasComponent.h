#pragma once
// The template form of an atlas: a component on a template's root that carries the atlas, so that code
// loading the template by path can hand the atlas to sprite widgets.

#include "platform/core/Component.h"
#include "platform/widgets/Atlas.h"

namespace ss {

class AtlasComponent : public Component {
    SS_COMPONENT(AtlasComponent)
    Handle<ss::Atlas> Atlas;
};

}  // namespace ss
