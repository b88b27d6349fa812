/*
 * Adds accessors for two widget types to the table the base class fills, keyed by exact type name,
 * so each lambda can cast the component it is given without checking.
 */
#include "resources/ResourcesLoaderSettingsWidget.h"

#include "platform/assets/Material.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextureWidget.h"

namespace ss {

void ResourcesLoaderSettingsWidget::InitComponentsWithoutReflection() {
    // Must come first: the base call clears the map, so entries added before it would be lost.
    ResourcesLoaderSettingsBase::InitComponentsWithoutReflection();
    AccessResources texture;
    texture.Type = AccessResourceType::Texture;
    texture.GetResources = [](Component& c) -> Asset* { return static_cast<TextureWidget&>(c).GetTexture(); };
    texture.SetResources = [](Component& c, Asset* value) {
        static_cast<TextureWidget&>(c).SetTexture(dynamic_cast<Texture*>(value));
    };
    ComponentsWithoutReflection[std::string(TextureWidget::kTypeName)] = {texture};

    AccessResources material;
    material.Type = AccessResourceType::Material;
    material.GetResources = [](Component& c) -> Asset* {
        Atlas* atlas = static_cast<SpriteWidget&>(c).GetAtlas();
        return atlas ? atlas->GetTexture() : nullptr;
    };
    material.SetResources = [](Component& c, Asset* value) {
        Atlas* atlas = static_cast<SpriteWidget&>(c).GetAtlas();
        auto* m = dynamic_cast<Material*>(value);
        // A null value or a material without a main texture changes nothing, so the atlas keeps
        // its picture.
        if (atlas && m && m->MainTexture()) atlas->SetTexture(*m->MainTexture());
    };
    ComponentsWithoutReflection[std::string(SpriteWidget::kTypeName)] = {material};
}

}  // namespace ss
