#pragma once
// One of the equation's two numbers: a label that pulses (the tweener on its node) while it is spoken.

#include <string>

#include "effects/TweenAnimator.h"
#include "platform/core/Handle.h"
#include "platform/widgets/Tweener.h"  // TweenAnimator reads its tweener inline

namespace ss {

class Label;

class NumberLabel : public TweenAnimator {
    SS_COMPONENT(NumberLabel)
    NumberLabel();

    static constexpr int DEPTH = 2;

    /// The label widget of this node, taken at creation.
    Handle<Label> numberLabel;

    /// Nothing without a label.
    void SetText(const std::string& text);

  protected:
    void Awake() override;
};

}  // namespace ss
