#pragma once
// The parental question in front of the store: a multiplication of two numbers from 2 to 9.

#include <cstdint>
#include <string_view>

#include "game/Dialog.h"
#include "platform/core/Handle.h"
#include "promotion/NativePluginFactory.h"

namespace ss {

class Label;
class TextInput;

class ChildLock : public Dialog {
    SS_COMPONENT(ChildLock)
    ChildLock();

    enum class Numbers : int32_t {
        two = 2,
        three = 3,
        four = 4,
        five = 5,
        six = 6,
        seven = 7,
        eight = 8,
        nine = 9
    };

    // Set when the scene is built.
    Handle<Label> label;
    Handle<TextInput> input;
    /// The product asked for.
    int32_t answer = 0;

    /// Shows a new question with an empty answer.
    void Show();
    /// Shows the question for a and b (Show draws them at random).
    void Show(Numbers a, Numbers b);
    /// Bound: with the right answer opens the application's page in the store; closes the dialogs.
    void CheckAnswer();
    /// Bound: closes without answering.
    void CLose();
    /// Bound to the dialog's own digit keys ("Digit0" to "Digit9"): adds a digit to the answer, up to the
    /// field's limit. The keys work by touch or mouse where no keyboard is at hand.
    void PressDigit(int digit);
    /// Bound to the pad's erase key ("DeleteLast").
    void DeleteLast();

    /// A member drawn uniformly from the engine's shared random source.
    static Numbers GetRandomEnum();
    /// "two" ... "nine"; empty for other values.
    static std::string_view NumberName(Numbers n);

  protected:
    /// While open, the answer field keeps the keyboard: digits go to it, Return checks the answer.
    void Update() override;

  private:
    NativePluginFactory plugins;
};

}  // namespace ss
