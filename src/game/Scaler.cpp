/*
 * Scales a node evenly, once at start, by the larger of the two screen-to-design ratios, so the
 * design covers the screen in both directions.
 */
#include "game/Scaler.h"

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Reflection.h"

namespace ss::game {

Scaler::Scaler() = default;

void Scaler::RegisterType() {
    Reflection::Register<Scaler>(std::string(kTypeName))
        .Member<Vec2>("InitScreenSize", &Scaler::InitScreenSize);
}

float Scaler::Factor(Vec2 design, float width, float height) {
    // A size of zero or less leaves the scale at 1 and avoids a division by zero.
    if (design.x <= 0 || design.y <= 0 || width <= 0 || height <= 0) return 1;
    const float d = design.x / design.y;
    const float s = width / height;
    // For 1920 x 1080 and the default design, 1.78 exceeds 1.33, so the factor is 1920 / 1024 =
    // 1.875 and the height reaches about 1442, beyond the screen.
    return s > d ? width / design.x : height / design.y;
}

void Scaler::Start() {
    const float f =
        Factor(InitScreenSize, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    GetTransform().SetLocalScale({f, f, f});
}

}  // namespace ss::game
