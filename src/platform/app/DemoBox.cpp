/*
 * Gives a DemoBox its behaviour: the hit test, the reaction to a tap and the button's spin. Tap
 * only starts the spin by filling spinLeft; Update then counts it down and turns the node frame by
 * frame.
 */
#include "platform/app/DemoBox.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"

namespace ss {

DemoBox::DemoBox(Kind k, Vec2 s, Color c, std::string t) : kind(k), size(s), color(c), text(std::move(t)) {}

// The test uses the upright box, edges included, and ignores the node's rotation, so a spinning
// button keeps its touch area.
bool DemoBox::Contains(Vec2 p) const {
    const Vec2 centre = GetTransform().Position().XY();
    return p.x >= centre.x - size.x / 2 && p.x <= centre.x + size.x / 2 && p.y >= centre.y - size.y / 2 &&
           p.y <= centre.y + size.y / 2;
}

void DemoBox::Tap() {
    if (kind == Kind::Toggle) {
        on = !on;
        text = on ? "on" : "off";
        Engine::MarkSceneChanged();
    } else if (kind == Kind::Button) {
        spinLeft = kSpinSeconds;
    }
}

void DemoBox::Update() {
    if (spinLeft <= 0) return;
    spinLeft = std::max(0.0f, spinLeft - Time::Delta());
    // With 0.45 of 0.6 seconds left, a quarter has passed and the angle is 90 degrees. The last
    // step sets exactly 0.
    const float turned = 360.0f * (1.0f - spinLeft / kSpinSeconds);
    GetTransform().SetLocalEulerAngles({0, 0, spinLeft > 0 ? turned : 0});
}

void DemoBox::Register() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    Reflection::Register<DemoBox>("DemoBox")
        .Member("text", &DemoBox::text)
        .Member("size", &DemoBox::size)
        .Member("color", &DemoBox::color)
        .Member("fontSize", &DemoBox::fontSize)
        .Member("on", &DemoBox::on)
        .Method("Tap", [](DemoBox& b) { b.Tap(); });
}

}  // namespace ss
