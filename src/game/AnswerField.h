#pragma once
// The answer box: shows the typed value and, while fewer than two digits are shown, a blinking caret.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;

class AnswerField : public Component {
    SS_COMPONENT(AnswerField)
    AnswerField();

    static constexpr int MAX_LENGTH = 2;

    // Set when the scene is built, before the node is first activated.
    Handle<Label> label;
    std::string caretSymbol = "|";
    /// Seconds of scaled time between two blinks.
    float blinkingTime = 0.5f;

    /// Shows `value` (without the caret; the next blink adds it again). Nothing without a label.
    void SetAnswer(const std::string& value);
    /// Shows or hides the field; the caret blinks while it is shown.
    void Enabled(bool flag);

  protected:
    void Awake() override;

  private:
    /// One blink; each run starts the next one.
    Routine BlinkingCaret();
    RoutineId blinking = 0;
};

}  // namespace ss
