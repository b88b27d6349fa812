#include "platform/anim/SpriteRenderer.h"

#include "platform/reflect/Reflection.h"

namespace ss {

SpriteRenderer::SpriteRenderer() = default;

void SpriteRenderer::RegisterType() {
    Reflection::Register<SpriteRenderer>("SpriteRenderer")
        .Base("Widget")
        .Field<Handle<Sprite>>(
            "sprite", [](const SpriteRenderer& r) { return Handle<Sprite>(r.GetSprite()); },
            [](SpriteRenderer& r, const Handle<Sprite>& v) { r.SetSprite(v.Get()); });
}

void SpriteRenderer::SetSprite(Sprite* value) {
    sprite = Handle<Sprite>(value);
    // Clearing the sprite keeps the last size; Fill then draws nothing.
    if (value) SetSize({value->PixelRect().width, value->PixelRect().height});
    MarkAsChanged();
}

void SpriteRenderer::Fill(DrawList& list, const WidgetDrawContext& context) {
    Sprite* s = sprite.Get();
    Texture* tex = s ? s->GetTexture() : nullptr;
    // Also keeps the divisions by the texture size below from dividing by zero.
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return;
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    const float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
    const Rect px = s->PixelRect();
    Rect uv{px.x / tw, px.y / th, px.width / tw, px.height / th};
    // Starting at the right edge with a negative width mirrors the picture: x 0.25 and width 0.5
    // become x 0.75 and width -0.5.
    if (flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    EmitQuad(list, context, LocalRect(), uv, tex, c);
}

}  // namespace ss
