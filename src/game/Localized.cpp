#include "game/Localized.h"

#include "platform/widgets/Label.h"
#include "tasks/ContentLanguage.h"
#include "ui/Captions.h"

namespace ss {

std::string Localized::Text(std::string_view english) {
    return Captions::Text(ContentLanguage::Current(), english);
}

std::string Localized::Counted(std::string_view english, long long n) {
    return Captions::Counted(ContentLanguage::Current(), english, n);
}

Label& Localized::Caption(Label& label) {
    Captions::Localize(label);
    // Shown in the current language from the start, also while its node waits inactive to be shown.
    label.SetText(Text(label.Text()));
    return label;
}

}  // namespace ss
