/*
 * Looks up a named sprite in an atlas and draws it as one quad or as up to nine. The sprite is
 * looked up again at each use, so the atlas and the name can be set in either order.
 */
#include "platform/widgets/SpriteWidget.h"

#include "platform/core/Log.h"

namespace ss {

void SpriteWidget::SetAtlas(Atlas* value) {
    atlas = Handle<Atlas>(value);
    MarkAsChanged();
}

void SpriteWidget::SetSpriteName(const std::string& name) {
    if (name == spriteName) return;
    spriteName = name;
    // The check needs an atlas that is already set; a name given earlier is stored without a
    // warning.
    if (!name.empty() && atlas && !atlas->GetSprite(name))
        Log::Warning("SpriteWidget '" + Name() + "': atlas '" + atlas->Name() + "' has no sprite '" + name +
                     "'");
    MarkAsChanged();
}

Sprite* SpriteWidget::GetSprite() const {
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void SpriteWidget::SetType(Type value) {
    type = value;
    MarkAsChanged();
}

void SpriteWidget::MakePixelPerfect() {
    if (Sprite* s = GetSprite()) SetSize({s->PixelRect().width, s->PixelRect().height});
}

void SpriteWidget::Fill(DrawList& list, const WidgetDrawContext& context) {
    Sprite* s = GetSprite();
    Texture* tex = s ? s->GetTexture() : nullptr;
    // Besides having nothing to draw, an empty texture would make the divisions below divide by
    // zero.
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return;
    const Color c = FinalColor(context);
    if (c.a <= 0) return;
    const float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
    const Rect px = s->PixelRect();
    const Rect r = LocalRect();
    const Sprite::Border b = s->Borders();
    const bool sliced = type == Type::Sliced && (b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0);
    if (!sliced) {
        // Texture coordinates are fractions of the whole texture: a sprite at x 64 and 32 wide in
        // a 256 wide texture gives 0.25 and 0.125.
        EmitQuad(list, context, r, {px.x / tw, px.y / th, px.width / tw, px.height / th}, tex, c);
        return;
    }
    // Nine slices: columns and rows in local units (y up) and in texture pixels (y down).
    const float lx[4] = {r.x, r.x + b.left, r.XMax() - b.right, r.XMax()};
    // Borders keep their pixel size as local units and only the middle stretches: a width of 100
    // with borders of 10 gives columns of 10, 80 and 10.
    const float ly[4] = {r.YMax(), r.YMax() - b.top, r.y + b.bottom, r.y};  // top to bottom
    const float ux[4] = {px.x, px.x + b.left, px.XMax() - b.right, px.XMax()};
    const float uy[4] = {px.y, px.y + b.top, px.YMax() - b.bottom, px.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = lx[col + 1] - lx[col], h = ly[row] - ly[row + 1];
            // Skips parts without area, such as a zero border, or the middle when the borders
            // together exceed the widget's size.
            if (w <= 0 || h <= 0) continue;
            const Rect local{lx[col], ly[row + 1], w, h};
            const Rect uv{ux[col] / tw, uy[row] / th, (ux[col + 1] - ux[col]) / tw,
                          (uy[row + 1] - uy[row]) / th};
            EmitQuad(list, context, local, uv, tex, c);
        }
    }
}

}  // namespace ss
