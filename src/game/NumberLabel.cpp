/*
 * Finds the label on its own node in Awake, gives it a fixed depth and passes text on to it.
 */
#include "game/NumberLabel.h"

#include "game/GameReflection.h"
#include "platform/core/Node.h"
#include "platform/widgets/Label.h"

namespace ss {

NumberLabel::NumberLabel() = default;

void NumberLabel::RegisterType() {
    auto type = Reflection::Register<NumberLabel>("NumberLabel").Base("TweenAnimator");
    game_reflection::ComponentRef(type, "numberLabel", &NumberLabel::numberLabel);
}

void NumberLabel::Awake() {
    TweenAnimator::Awake();
    // Replaces any reference set earlier; without a label here, SetText does nothing.
    numberLabel = Handle<Label>(GetNode().GetComponent<Label>());
    if (Label* label = numberLabel.Get()) label->SetDepth(DEPTH);
}

void NumberLabel::SetText(const std::string& text) {
    if (Label* label = numberLabel.Get()) label->SetText(text);
}

}  // namespace ss
