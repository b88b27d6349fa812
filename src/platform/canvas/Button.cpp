/*
 * Turns pointer events into a click event and a tint on a graphic. Presses, releases and disabling
 * all go through one tint method that ignores repeats, so a release without a press changes
 * nothing.
 */
#include "platform/canvas/Button.h"

#include "platform/canvas/Graphic.h"
#include "platform/core/Node.h"

namespace ss {

Button::Button() = default;

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (interactable) Tint(true);
}

void Button::OnPointerUp(const PointerEventData&) {
    Tint(false);
}

void Button::OnDisable() {
    Tint(false);
}

void Button::Tint(bool down) {
    // A repeated press would otherwise save the already tinted colour as the one to restore.
    if (pressed == down) return;
    pressed = down;
    Graphic* graphic = targetGraphic ? targetGraphic.Get() : GetNode().GetComponent<Graphic>();
    if (!graphic) return;
    if (down) {
        released = graphic->GetColor();
        const Color c = released;
        graphic->SetColor(
            {c.r * pressedTint.r, c.g * pressedTint.g, c.b * pressedTint.b, c.a * pressedTint.a});
    } else {
        graphic->SetColor(released);
    }
}

}  // namespace ss
