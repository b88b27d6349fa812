#pragma once
// The page resource list of the widget toolkit: also serves texture widgets (their texture) and sprite
// widgets (the texture of their atlas) by fixed accessors.

#include "resources/ResourcesLoaderSettingsBase.h"

namespace ss {

class ResourcesLoaderSettingsWidget : public ResourcesLoaderSettingsBase {
    SS_COMPONENT(ResourcesLoaderSettingsWidget)

  protected:
    /// The base's accessors, then "TextureWidget" (texture) and "SpriteWidget" (material: its atlas's
    /// picture). A sprite widget's atlas is shared by every widget that uses it, so clearing the list
    /// leaves the atlas as it is rather than blanking other pages.
    void InitComponentsWithoutReflection() override;
};

}  // namespace ss
