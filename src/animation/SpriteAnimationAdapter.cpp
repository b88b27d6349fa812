/*
 * Compares the animated fields with the values last sent, once per frame, and passes only the
 * differences to the sprite widget.
 */
#include "animation/SpriteAnimationAdapter.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

void SpriteAnimationAdapter::SetUISprite(SpriteWidget* widget) {
    _uiSprite = Handle<SpriteWidget>(widget);
}

void SpriteAnimationAdapter::Awake() {
    _uiSprite = Handle<SpriteWidget>(GetNode().GetComponent<SpriteWidget>());
    // Remembered as already sent, so the first Update does not repeat the colour.
    lastColor = color;
    if (SpriteWidget* w = _uiSprite.Get()) w->SetColor(color);
}

void SpriteAnimationAdapter::Update() {
    SpriteWidget* w = _uiSprite.Get();
    if (!w) return;
    if (Depth != lastDepth) {
        // Truncation goes towards zero: 2.9 gives 2 and -2.9 gives -2.
        w->SetDepth(static_cast<int>(std::trunc(Depth)));
        lastDepth = Depth;
        if (Panel* p = w->GetPanel()) p->Refresh();
    }
    if (Sprite* s = sprite.Get(); s && !(sprite == lastSprite)) {
        w->SetSpriteName(s->Name());
        lastSprite = sprite;
    }
    if (color != lastColor) {
        lastColor = color;
        w->SetColor(color);
    }
}

}  // namespace ss
