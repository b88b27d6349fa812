/*
 * Blends two colour pairs with the tweener's value on each update, one for the widget on this node
 * and one for the digits' label.
 */
#include "game/AnswerFlash.h"

#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Widget.h"

namespace ss {

AnswerFlash::AnswerFlash() = default;

void AnswerFlash::RegisterType() {
    Reflection::Register<AnswerFlash>("AnswerFlash")
        .Base("Tweener")
        .Member<Color>("from", &AnswerFlash::from)
        .Member<Color>("to", &AnswerFlash::to)
        .Member<Color>("digitsFrom", &AnswerFlash::digitsFrom)
        .Member<Color>("digitsTo", &AnswerFlash::digitsTo);
}

void AnswerFlash::OnUpdate(float v, bool) {
    // A value of 0 gives the starting colours and 1 the resting ones; a missing widget or label is
    // skipped without holding up the other.
    if (Widget* box = GetNode().GetComponent<Widget>()) box->SetColor(Color::Lerp(from, to, v));
    if (Label* label = digits.Get()) label->SetColor(Color::Lerp(digitsFrom, digitsTo, v));
}

}  // namespace ss
