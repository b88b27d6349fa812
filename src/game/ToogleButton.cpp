/*
 * Keeps no state of its own: the sprite's current name tells which picture is showing, and a tap
 * sets the other.
 */
#include "game/ToogleButton.h"

#include "game/GameReflection.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

ToogleButton::ToogleButton() {
    static const bool registered = [] {
        auto type = Reflection::Register<ToogleButton>("ToogleButton");
        game_reflection::ComponentRef(type, "sprite", &ToogleButton::sprite);
        type.Member<std::string>("spriteNameOn", &ToogleButton::spriteNameOn)
            .Member<std::string>("spriteNameOff", &ToogleButton::spriteNameOff)
            .Method("OnClick", [](ToogleButton& b) { b.OnClick(); });
        return true;
    }();
    (void)registered;
}

void ToogleButton::OnClick() {
    SpriteWidget* s = sprite.Get();
    if (!s) return;
    // "4" becomes "5"; any name other than the on name, even an unknown one, becomes the on name.
    s->SetSpriteName(s->SpriteName() == spriteNameOn ? spriteNameOff : spriteNameOn);
}

}  // namespace ss
