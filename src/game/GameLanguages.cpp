#include "game/GameLanguages.h"

namespace ss {

std::vector<GameLanguage> AvailableLanguages() {
    // The content has one language so far; a build with more lists each here.
    return {{"en", "English"}};
}

}  // namespace ss
