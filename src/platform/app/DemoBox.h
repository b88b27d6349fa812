#pragma once
// One thing on the start screen until the widget toolkit draws it: a panel, a label, a picture, a toggle
// or a button, centred on its node's world position (screen pixels). The DemoPainter draws them.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ss {

class DemoBox final : public Component {
    SS_COMPONENT(DemoBox)
    enum class Kind { Panel, Label, Picture, Toggle, Button };
    DemoBox(Kind kind, Vec2 size, Color color, std::string text = {});

    Kind kind;
    Vec2 size;
    Color color;
    std::string text;
    int fontSize = 40;
    /// Toggle state.
    bool on = false;
    /// Seconds of the button's spin still to play.
    float spinLeft = 0;

    /// Whether `point` (screen pixels) lies inside the box.
    bool Contains(Vec2 point) const;
    /// Flips a toggle, spins a button; nothing for the other kinds.
    void Tap();

    static constexpr float kSpinSeconds = 0.6f;
    /// Registers the reflected fields (once).
    static void Register();

  protected:
    void Update() override;
};

}  // namespace ss
