#pragma once
// Draws one sprite at its node, at the sprite's pixel size (in local units) scaled by the node, tinted
// by `color`. It is a widget of its panel: `sortingOrder` is its depth there.

#include "platform/assets/Sprite.h"
#include "platform/core/Handle.h"
#include "platform/widgets/Widget.h"

namespace ss {

class SpriteRenderer : public Widget {
    SS_COMPONENT(SpriteRenderer)
    SpriteRenderer();

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value);
    int SortingOrder() const { return Depth(); }
    void SetSortingOrder(int order) { SetDepth(order); }
    bool flipX = false;

    void Fill(DrawList& list, const WidgetDrawContext& context) override;

  private:
    Handle<Sprite> sprite;
};

}  // namespace ss
