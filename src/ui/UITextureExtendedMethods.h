#pragma once
// Size and placement operations on texture widgets and pictures used by the layout code.

#include <string_view>

#include "platform/core/Math.h"

namespace ss {

class Texture;
class TextureWidget;

class UITextureExtendedMethods {
  public:
    /// The picture's width and height in pixels.
    static Vec2 GetScale(const Texture& picture);
    /// The widget's width and height.
    static Vec2 GetScale(const TextureWidget& widget);
    /// Width and height become scale.x and scale.y, each truncated toward zero.
    static void SetScale(TextureWidget* widget, Vec2 scale);
    /// y or x of the widget node's local scale; 0 for a missing widget.
    static float Height(const TextureWidget* widget);
    static float Widht(const TextureWidget* widget);
    static void SetPosition(TextureWidget* widget, Vec3 position);
    static Vec3 GetPosition(const TextureWidget* widget);
    static float X(const TextureWidget* widget);
    static float Y(const TextureWidget* widget);
    /// Shows the picture at `path` (below the resources folder, without extension), loaded through the
    /// application's resource loader, at its own pixel size. Without a widget, a loader or a picture the
    /// widget keeps what it shows (the missing loader or picture is logged).
    static void LoadTexture(TextureWidget* widget, std::string_view path);
};

}  // namespace ss
