#pragma once
// A field the player types into: tapping it selects it; while selected, digit keys add characters
// (up to `characterLimit`), or any typed text when `acceptsText`; Backspace removes the last character,
// Return raises `onSubmit`. The label shows
// the value, or the placeholder text (in the placeholder colour) while the value is empty; while selected
// it shows the value followed by a blinking caret instead.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class Label;

class TextInput : public Component, public ITouchHandler {
    SS_COMPONENT(TextInput)
    TextInput();

    Handle<Label> label;
    std::string placeholder;
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    Color textColor = Color::Black();
    /// 0: no limit (in characters).
    int characterLimit = 0;
    /// Takes any typed text (letters, a name) instead of the digit keys only.
    bool acceptsText = false;
    /// Shown after the value while the field is selected, on for `caretBlink` seconds of unscaled time,
    /// then off as long (empty: no caret).
    std::string caret = "|";
    float caretBlink = 0.5f;
    Event<const std::string&> onSubmit;
    Event<const std::string&> onChange;

    const std::string& Value() const { return value; }
    void SetValue(const std::string& v);
    bool IsSelected() const { return selected; }
    void SetSelected(bool value);

    void OnSelect(bool isSelected) override { SetSelected(isSelected); }

  protected:
    void Start() override { ShowValue(); }
    void Update() override;
    void OnDisable() override { selected = false; }

  private:
    void ShowValue();
    void AddTyped(const std::string& typed);
    std::string value;
    bool selected = false;
    bool caretShown = false;
    double caretSince = 0;
};

}  // namespace ss
