#include "game/Localized.h"

#include "platform/reflect/Reflection.h"
#include "platform/widgets/Label.h"
#include "tasks/ContentLanguage.h"

namespace ss {

std::string Localized::Text(std::string_view english) {
    return Captions::Text(ContentLanguage::Current(), english);
}

std::string Localized::Counted(std::string_view english, long long n) {
    return Captions::Counted(ContentLanguage::Current(), english, n);
}

Label& Localized::Caption(Label& label) {
    Caption(label, label.Text());
    return label;
}

void Localized::Caption(Component& target, const std::string& english) {
    Captions::Localize(target, english);
    // Shown in the current language from the start, also while its node waits inactive to be shown.
    Reflection::Set(target, "text", FieldValue(Text(english)));
}

}  // namespace ss
