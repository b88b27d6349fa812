/*
 * Edits a text value from the keyboard while selected and mirrors it, with a blinking caret or a
 * placeholder, in a label. Typed text, digit keys and Backspace all end in SetValue, which applies
 * the character limit, updates the label and then raises `onChange` if the value differs. Update
 * handles Return last, so `onSubmit` gets the edits of the same frame.
 */
#include "platform/widgets/TextInput.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/widgets/Label.h"

namespace ss {

TextInput::TextInput() = default;

void TextInput::SetValue(const std::string& v) {
    std::string next = v;
    // The limit counts characters: a cut never splits one.
    if (characterLimit > 0) next.resize(utf8::Offset(next, static_cast<std::size_t>(characterLimit)));
    if (next == value) {
        ShowValue();
        return;
    }
    value = std::move(next);
    ShowValue();
    onChange.Invoke(value);
}

void TextInput::SetSelected(bool v) {
    if (selected == v) return;
    selected = v;
    // Selecting shows the caret at once and starts a full blink period.
    caretShown = v && !caret.empty();
    caretSince = Time::UnscaledNow();
    ShowValue();
}

void TextInput::ShowValue() {
    Label* l = label.Get();
    if (!l) return;
    // With a caret set, a selected empty field shows the caret instead of the placeholder.
    if (selected && !caret.empty()) {
        l->SetText(value + (caretShown ? caret : std::string()));
        l->SetColor(textColor);
    } else if (value.empty()) {
        l->SetText(placeholder);
        l->SetColor(placeholderColor);
    } else {
        l->SetText(value);
        l->SetColor(textColor);
    }
}

// Collects the accepted characters first, so one batch raises `onChange` at most once. Malformed
// bytes and control characters are dropped; with a limit of 3, typing "cde" after "ab" gives
// "abc".
void TextInput::AddTyped(const std::string& typed) {
    std::string next = value;
    for (std::size_t i = 0; i < typed.size();) {
        const utf8::Decoded d = utf8::Decode(typed, i);
        const bool control = d.Malformed() || d.codePoint < 0x20 || d.codePoint == 0x7F;
        if (!control &&
            (characterLimit <= 0 || utf8::Length(next) < static_cast<std::size_t>(characterLimit)))
            next += typed.substr(i, d.length);
        i += d.length;
    }
    if (next != value) SetValue(next);
}

void TextInput::Update() {
    if (!selected) return;
    if (!caret.empty() && Time::UnscaledNow() - caretSince >= caretBlink) {
        caretShown = !caretShown;
        caretSince = Time::UnscaledNow();
        ShowValue();
    }
    if (acceptsText) {
        AddTyped(Input::TypedText());
    } else {
        for (int d = 0; d <= 9; ++d)
            if (Input::GetKeyDown(DigitKey(d))) {
                if (characterLimit > 0 && value.size() >= static_cast<std::size_t>(characterLimit)) continue;
                SetValue(value + static_cast<char>('0' + d));
            }
    }
    // The check for an empty value also keeps the unsigned length minus 1 from wrapping round.
    if (Input::GetKeyDown(Key::Backspace) && !value.empty())  // the last character, not its last byte
        SetValue(value.substr(0, utf8::Offset(value, utf8::Length(value) - 1)));
    if (Input::GetKeyDown(Key::Return)) onSubmit.Invoke(value);
}

}  // namespace ss
