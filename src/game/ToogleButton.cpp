/*
 * Chooses the next picture from the sprite's present name, so no separate state can disagree with
 * what is shown.
 */
#include "game/ToogleButton.h"

#include "game/GameReflection.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

ToogleButton::ToogleButton() = default;

void ToogleButton::RegisterType() {
    auto type = Reflection::Register<ToogleButton>("ToogleButton");
    game_reflection::ComponentRef(type, "sprite", &ToogleButton::sprite);
    type.Member<std::string>("spriteNameOn", &ToogleButton::spriteNameOn)
        .Member<std::string>("spriteNameOff", &ToogleButton::spriteNameOff)
        .Method("OnClick", [](ToogleButton& b) { b.OnClick(); });
}

void ToogleButton::OnClick() {
    SpriteWidget* s = sprite.Get();
    if (!s) return;
    // Any name but spriteNameOn counts as off: by default "4" becomes "5", and everything else
    // becomes "4".
    s->SetSpriteName(s->SpriteName() == spriteNameOn ? spriteNameOff : spriteNameOn);
}

}  // namespace ss
