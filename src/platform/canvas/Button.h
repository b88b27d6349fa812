#pragma once
// The canvas's button: raises `onClick` when clicked through the event system while interactable, and
// tints its target graphic (by default the graphic on its own node) while pressed.

#include "platform/canvas/IPointerClickHandler.h"
#include "platform/canvas/IPointerDownHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace ss {

class Graphic;

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler {
    SS_COMPONENT(Button)
    Button();

    Event<> onClick;
    bool interactable = true;
    /// Multiplies the target graphic's colour while the button is held.
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    /// The graphic that shows the press; empty: the graphic on the button's node.
    Handle<Graphic> targetGraphic;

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
