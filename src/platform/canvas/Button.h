#pragma once
// The canvas's button: raises `onClick` when clicked through the event system while interactable, and
// tints its node's graphic while pressed.

#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler {
    SS_COMPONENT(Button)
    Button();

    Event<> onClick;
    bool interactable = true;
    /// Multiplies the graphic's colour while the button is held.
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};

    bool IsPressed() const { return pressed; }

    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

  protected:
    void OnDisable() override;

  private:
    void Tint(bool down);
    bool pressed = false;
    Color released = Color::White();
};

}  // namespace ss
