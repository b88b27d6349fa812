#include "ui/UITextureExtendedMethods.h"

#include "platform/assets/Texture.h"
#include "platform/core/Node.h"
#include "platform/widgets/TextureWidget.h"

namespace ss {

Vec2 UITextureExtendedMethods::GetScale(const Texture& picture) {
    return {static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
}

Vec2 UITextureExtendedMethods::GetScale(const TextureWidget& widget) {
    return widget.Size();
}

void UITextureExtendedMethods::SetScale(TextureWidget* widget, Vec2 scale) {
    if (!widget) return;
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

}  // namespace ss
