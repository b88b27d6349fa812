#pragma once
// The two-button colour chooser of the counting aid: green or red.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "tasks/CheckBoxColor.h"

namespace ss {

class TweenScale;

class PaintManager : public Component {
    SS_COMPONENT(PaintManager)
    PaintManager();

    // Set when the scene is built: the scale tweeners of the two colour buttons.
    Handle<TweenScale> greenButton;
    Handle<TweenScale> redButton;

    /// Raised with the colour chosen.
    Event<CheckBoxColor> SetChekBoxColor;

    /// Bound: green chosen (its button grows, the red one shrinks back).
    void OnGreenPaint();
    /// Bound: red chosen.
    void OnRedPaint();
    /// The colour chosen last (Grey before the first choice).
    CheckBoxColor Chosen() const { return chosen; }

  protected:
    void Start() override;

  private:
    CheckBoxColor chosen = CheckBoxColor::Grey;
};

}  // namespace ss
