/*
 * Offers stateless helpers for the size, position and picture of texture widgets. Those taking a
 * pointer accept null and then do nothing or return zeros; those taking a reference need an
 * existing object.
 */
#include "ui/UITextureExtendedMethods.h"

#include "platform/assets/Texture.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/TextureWidget.h"
#include "resources/ResourcesLoaderBase.h"

namespace ss {

Vec2 UITextureExtendedMethods::GetScale(const Texture& picture) {
    return {static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
}

// Returns the size that SetScale writes, not the transform scale that Height and Widht read.
Vec2 UITextureExtendedMethods::GetScale(const TextureWidget& widget) {
    return widget.Size();
}

void UITextureExtendedMethods::SetScale(TextureWidget* widget, Vec2 scale) {
    if (!widget) return;
    // The casts drop the fraction, so 100.9 becomes 100; values must fit in an int.
    widget->SetSize(
        {static_cast<float>(static_cast<int>(scale.x)), static_cast<float>(static_cast<int>(scale.y))});
}

float UITextureExtendedMethods::Height(const TextureWidget* widget) {
    return widget ? widget->GetTransform().LocalScale().y : 0;
}

float UITextureExtendedMethods::Widht(const TextureWidget* widget) {
    return widget ? widget->GetTransform().LocalScale().x : 0;
}

void UITextureExtendedMethods::SetPosition(TextureWidget* widget, Vec3 position) {
    if (widget) widget->GetTransform().SetLocalPosition(position);
}

Vec3 UITextureExtendedMethods::GetPosition(const TextureWidget* widget) {
    return widget ? widget->GetTransform().LocalPosition() : Vec3{};
}

float UITextureExtendedMethods::X(const TextureWidget* widget) {
    return GetPosition(widget).x;
}
float UITextureExtendedMethods::Y(const TextureWidget* widget) {
    return GetPosition(widget).y;
}

void UITextureExtendedMethods::LoadTexture(TextureWidget* widget, std::string_view path) {
    // Checked first so that nothing is loaded for a missing widget.
    if (!widget) return;
    ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared();
    if (!loader) {
        Log::Error("UITextureExtendedMethods: there is no resource loader to load '" + std::string(path) +
                   "'");
        return;
    }
    Texture* picture = loader->Load<Texture>(path);
    if (!picture) {
        Log::Warning("UITextureExtendedMethods: no picture at '" + std::string(path) + "'");
        return;
    }
    // The texture is set before the resize because the pixel size is taken from it.
    widget->SetTexture(picture);
    widget->MakePixelPerfect();
}

}  // namespace ss
