/*
 * Turns the sprite white whenever the application gains focus; losing focus changes nothing, and a
 * sprite that is unset or gone is skipped.
 */
#include "game/OnAppFocus.h"

#include "game/GameReflection.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

OnAppFocus::OnAppFocus() = default;

void OnAppFocus::RegisterType() {
    auto type = Reflection::Register<OnAppFocus>("OnAppFocus");
    game_reflection::ComponentRef(type, "sprite", &OnAppFocus::sprite);
}

void OnAppFocus::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (SpriteWidget* s = sprite.Get()) s->SetColor(Color::White());
}

}  // namespace ss
