#pragma once
// Draws the DemoBoxes below its node into its DrawList at the engine's render stage, and taps the topmost
// toggle or button under each released touch. A stand-in until the widget toolkit's root draws the scene.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/DrawList.h"

namespace ss {

class DemoBox;
class Texture;

class DemoPainter final : public Component {
    SS_COMPONENT(DemoPainter)
    const DrawList& List() const { return list; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Paint();
    void PaintBox(const DemoBox& box);

    DrawList list;
    ListenerId renderListener = 0;
    Handle<Texture> picture;
};

}  // namespace ss
