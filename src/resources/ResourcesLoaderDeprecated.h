#pragma once
// An older component that fills one texture widget (a texture by path) or one sprite widget (the atlas
// of an object template by path) while it is enabled, and empties it when disabled.

#include <string>

#include "platform/assets/ObjectTemplate.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/TextureWidget.h"
#include "resources/PathStatus.h"

namespace ss {

class ResourcesLoaderDeprecated : public Component {
    SS_COMPONENT(ResourcesLoaderDeprecated)

    enum class ResourceType { None, Texture, Template };

    Handle<TextureWidget> TargetTexture;
    Handle<SpriteWidget> TargetSprite;
    /// Below the resources folder, without extension.
    std::string PathForLoading;
    /// The file's editor path; only used to compute PathForLoading.
    std::string FullPath;
    PathStatus CurrentPathStatus = PathStatus::EmptyPath;
    /// Texture when TargetTexture is set; Template when TargetSprite is set (it wins when both are).
    ResourceType TypeOfResource = ResourceType::None;

    void Load();
    void Unload();
    void InitTypeOfResource();
    bool TextureOrSpriteAssigned() const { return TargetTexture || TargetSprite; }
    /// PathForLoading from FullPath: the folders after the first "Resources" and the file name without
    /// extension.
    void UpdatePathForLoad();
    void RemoveResourceFromInspector();
    void SetResource(Asset* resource);

  protected:
    void OnEnable() override { Load(); }
    void OnDisable() override { Unload(); }

  private:
    std::string Prefix() const;
    Handle<Texture> loadedTexture;
    Handle<ObjectTemplate> loadedTemplate;
};

}  // namespace ss
