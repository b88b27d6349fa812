#pragma once
// A widget showing a whole texture (or the `uvRect` part of it, 0..1 with v = 0 at the top).

#include "platform/assets/Texture.h"
#include "platform/core/Handle.h"
#include "platform/widgets/Widget.h"

namespace ss {

class TextureWidget : public Widget {
    SS_COMPONENT(TextureWidget)

    Texture* GetTexture() const { return texture.Get(); }
    void SetTexture(Texture* value);
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value);
    /// Width and height become the texture's pixel size (of the uv part).
    void MakePixelPerfect();

    void Fill(DrawList& list, const WidgetDrawContext& context) override;

  private:
    Handle<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace ss
