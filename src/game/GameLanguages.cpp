#include "game/GameLanguages.h"

#include "game/Localized.h"
#include "tasks/ContentLanguage.h"

namespace ss {

std::vector<GameLanguage> AvailableLanguages() {
    // First the device's language (the choice until a parent makes one), then every installed language
    // under its own name.
    std::vector<GameLanguage> languages{{std::string(ContentLanguage::SystemChoice), Tr("Device language")}};
    for (const LanguageInfo& info : ContentLanguage::Available())
        languages.push_back({info.code, info.nativeName});
    return languages;
}

}  // namespace ss
