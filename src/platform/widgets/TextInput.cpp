#include "platform/widgets/TextInput.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/widgets/Label.h"

namespace ss {

TextInput::TextInput() = default;

void TextInput::SetValue(const std::string& v) {
    std::string next = v;
    if (characterLimit > 0 && next.size() > static_cast<std::size_t>(characterLimit))
        next.resize(static_cast<std::size_t>(characterLimit));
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
    caretShown = v && !caret.empty();
    caretSince = Time::UnscaledNow();
    ShowValue();
}

void TextInput::ShowValue() {
    Label* l = label.Get();
    if (!l) return;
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

void TextInput::Update() {
    if (!selected) return;
    if (!caret.empty() && Time::UnscaledNow() - caretSince >= caretBlink) {
        caretShown = !caretShown;
        caretSince = Time::UnscaledNow();
        ShowValue();
    }
    for (int d = 0; d <= 9; ++d)
        if (Input::GetKeyDown(DigitKey(d))) {
            if (characterLimit > 0 && value.size() >= static_cast<std::size_t>(characterLimit)) continue;
            SetValue(value + static_cast<char>('0' + d));
        }
    if (Input::GetKeyDown(Key::Backspace) && !value.empty()) SetValue(value.substr(0, value.size() - 1));
    if (Input::GetKeyDown(Key::Return)) onSubmit.Invoke(value);
}

}  // namespace ss
