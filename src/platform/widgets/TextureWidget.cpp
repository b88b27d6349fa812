/*
 * Draws one quad over the widget's rectangle, tinted by its final colour, or nothing when there is
 * no texture or the alpha is zero.
 */
#include "platform/widgets/TextureWidget.h"

namespace ss {

void TextureWidget::SetTexture(Texture* value) {
    texture = Handle<Texture>(value);
    MarkAsChanged();
}

void TextureWidget::SetUvRect(Rect value) {
    uvRect = value;
    MarkAsChanged();
}

void TextureWidget::MakePixelPerfect() {
    // A 256 x 128 texture with a uvRect of width 0.5 and height 1 gives 128 x 128.
    if (Texture* t = texture.Get())
        SetSize(
            {static_cast<float>(t->Width()) * uvRect.width, static_cast<float>(t->Height()) * uvRect.height});
}

void TextureWidget::Fill(DrawList& list, const WidgetDrawContext& context) {
    Texture* t = texture.Get();
    if (!t) return;
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    EmitQuad(list, context, LocalRect(), uvRect, t, c);
}

}  // namespace ss
