#pragma once
// The answer box's flash on a wrong answer: the box turns red and fades back to white while the typed
// digits turn white on the red and back to their own colour, so they stay readable throughout. Played by
// the page's tween animator like any tweener; the page restarts it for every wrong answer.

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tweener.h"

namespace ss {

class AnswerFlash : public Tweener {
    SS_COMPONENT(AnswerFlash)
    AnswerFlash();

    /// The box's colour at the start of the flash and at rest.
    Color from = Color::White();
    Color to = Color::White();
    /// The digits' label, their colour on the flash and at rest.
    Handle<Label> digits;
    Color digitsFrom = Color::White();
    Color digitsTo = Color::White();

  protected:
    void OnUpdate(float value, bool isFinished) override;
};

}  // namespace ss
