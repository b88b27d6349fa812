#pragma once
// The languages this build can show and speak: the one list the parents' page offers.

#include <string>
#include <vector>

namespace ss {

struct GameLanguage {
    /// The language's code, as stored in the options and named by content folders ("en"), or "system"
    /// for the device's language.
    std::string code;
    /// Its name in its own language, as the parents' page shows it ("English"); for "system", the English
    /// caption that the page shows in the current language.
    std::string caption;
};

/// The device's language, then every language of the build, in the order the parents' page lists
/// them; never empty.
std::vector<GameLanguage> AvailableLanguages();

}  // namespace ss
