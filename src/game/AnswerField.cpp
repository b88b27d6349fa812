/*
 * Shows a typed answer in a label and blinks a caret behind it. The label's own text is the only
 * record of whether the caret is showing: SetAnswer overwrites it, and the routine started by
 * Enabled reads it back at each blink to decide whether to add the caret or take it off.
 */
#include "game/AnswerField.h"

#include "effects/ComponentExtensions.h"
#include "game/GameReflection.h"
#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/Label.h"

namespace ss {

AnswerField::AnswerField() = default;

void AnswerField::RegisterType() {
    auto type = Reflection::Register<AnswerField>("AnswerField");
    game_reflection::ComponentRef(type, "label", &AnswerField::label);
    type.Member<std::string>("caretSymbol", &AnswerField::caretSymbol)
        .Member<float>("blinkingTime", &AnswerField::blinkingTime);
}

void AnswerField::Awake() {
    ComponentExtensions::Check(*this, "label", label.Get() != nullptr, LogLevel::Error);
}

void AnswerField::SetAnswer(const std::string& value) {
    if (Label* l = label.Get()) l->SetText(value);
}

void AnswerField::Enabled(bool flag) {
    GetNode().SetActive(flag);
    if (flag) {
        // Stopping first keeps a second Enabled(true) from leaving two routines that toggle the
        // same caret.
        StopRoutine(blinking);
        blinking = StartRoutine(BlinkingCaret());
    } else {
        StopRoutine(blinking);
        blinking = 0;
    }
}

Routine AnswerField::BlinkingCaret() {
    // One routine for the whole blink: show or hide the caret, wait, again.
    while (true) {
        if (Label* l = label.Get()) {
            std::string text = l->Text();
            // With the caret "|", "7" becomes "7|" and then "7" again, while "12" already has
            // MAX_LENGTH characters and gets none. An empty caretSymbol is ruled out first, since
            // find would report a match in any text.
            if (!caretSymbol.empty() && text.find(caretSymbol) != std::string::npos) {
                // The caret is always the last thing shown.
                const bool endsWithCaret =
                    text.size() >= caretSymbol.size() &&
                    text.compare(text.size() - caretSymbol.size(), std::string::npos, caretSymbol) == 0;
                text.erase(text.size() - (endsWithCaret ? caretSymbol.size() : 1));
                l->SetText(text);
            } else if (text.size() < static_cast<std::size_t>(MAX_LENGTH)) {
                l->SetText(text + caretSymbol);
            }
        }
        co_await WaitForSeconds{blinkingTime};
    }
}

}  // namespace ss
