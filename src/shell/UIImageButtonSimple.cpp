/*
 * Swaps the picture of the sprite widget on the same node as touches press and release it. Start
 * finds the widget; if there is none, the handle stays empty and later presses change nothing.
 */
#include "shell/UIImageButtonSimple.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

void UIImageButtonSimple::Start() {
    SpriteWidget* widget = GetNode().GetComponent<SpriteWidget>();
    if (!widget) {
        Log::Error("UIImageButtonSimple: '" + GetNode().Name() + "' needs a sprite widget on its node");
        return;
    }
    sprite = Handle<SpriteWidget>(widget);
    atlas = Handle<Atlas>(widget->GetAtlas());
    if (!NormalSpriteName.empty()) widget->SetSpriteName(NormalSpriteName);
}

void UIImageButtonSimple::OnPress(bool pressed) {
    Show(pressed ? PressedSpriteName : NormalSpriteName);
}

void UIImageButtonSimple::Show(const std::string& spriteName) {
    SpriteWidget* widget = sprite.Get();
    // An empty name keeps the current picture, so a button without a pressed sprite looks the same
    // while held.
    if (!widget || spriteName.empty()) return;
    widget->SetSpriteName(spriteName);
    if (SetSourceSize) widget->MakePixelPerfect();
}

}  // namespace ss
