#include "platform/widgets/TextInput.h"

#include "platform/core/Input.h"
#include "platform/widgets/Label.h"

namespace ss {

TextInput::TextInput() {
    EnsureWidgetReflection();
}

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
    selected = v;
}

void TextInput::ShowValue() {
    Label* l = label.Get();
    if (!l) return;
    if (value.empty()) {
        l->SetText(placeholder);
        l->SetColor(placeholderColor);
    } else {
        l->SetText(value);
        l->SetColor(textColor);
    }
}

void TextInput::Update() {
    if (!selected) return;
    for (int d = 0; d <= 9; ++d)
        if (Input::GetKeyDown(DigitKey(d))) {
            if (characterLimit > 0 && value.size() >= static_cast<std::size_t>(characterLimit)) continue;
            SetValue(value + static_cast<char>('0' + d));
        }
    if (Input::GetKeyDown(Key::Backspace) && !value.empty()) SetValue(value.substr(0, value.size() - 1));
    if (Input::GetKeyDown(Key::Return)) onSubmit.Invoke(value);
}

}  // namespace ss
