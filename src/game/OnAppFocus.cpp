/*
 * Turns a sprite white whenever the application gains focus; losing focus changes nothing, and
 * without a sprite the event has no effect.
 */
#include "game/OnAppFocus.h"

#include "game/GameReflection.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

OnAppFocus::OnAppFocus() {
    static const bool registered = [] {
        auto type = Reflection::Register<OnAppFocus>("OnAppFocus");
        game_reflection::ComponentRef(type, "sprite", &OnAppFocus::sprite);
        return true;
    }();
    (void)registered;
}

void OnAppFocus::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (SpriteWidget* s = sprite.Get()) s->SetColor(Color::White());
}

}  // namespace ss
