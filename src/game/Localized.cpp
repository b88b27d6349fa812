#include "game/Localized.h"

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
    return Captions::Localize(label);
}

}  // namespace ss
