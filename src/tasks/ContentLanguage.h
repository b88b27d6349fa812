#pragma once
// The language the game's content is in: which task database, voice and captions are used. English is
// the default and lives at the top of the resources folder ("Data/DataBase", "Numbers/7"); every other
// language has the same resource paths under "Languages/<code>/". The resource "Languages" lists the
// languages the build installed.
//
// The choice, in order: the command line's language, the parent's stored choice, the device's language,
// English; a choice the build did not install is passed over.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/PlatformLanguage.h"

namespace ss {

struct LanguageInfo {
    /// ISO 639-1 code, the folder name ("de").
    std::string code;
    /// The platform language it serves.
    PlatformLanguage language = PlatformLanguage::Unknown;
    /// The language's name in itself, for the parents' page ("Deutsch").
    std::string nativeName;
};

class ContentLanguage {
  public:
    static constexpr std::string_view DefaultCode = "en";
    /// A command-line choice meaning "follow the device, forget the stored choice".
    static constexpr std::string_view SystemChoice = "system";

    /// The installed languages, read once from the resource "Languages" (English alone without it).
    static const std::vector<LanguageInfo>& Available();
    /// The installed language of `code`, or nullptr.
    static const LanguageInfo* Find(std::string_view code);
    /// The installed language serving `language`, or nullptr.
    static const LanguageInfo* Find(PlatformLanguage language);

    /// The code to use: `commandLine`, else `stored`, else the device's, else English; each only when
    /// installed. `commandLine` "system" skips the stored choice.
    static std::string Choose(std::string_view commandLine, std::string_view stored, PlatformLanguage device);

    static const std::string& Current();
    /// Switches the content to `code` (an installed one; anything else is refused with an error and
    /// false). Raises the version when it changes.
    static bool SetCurrent(std::string_view code);
    /// Counts the switches, so holders of loaded content can tell theirs is stale.
    static std::uint32_t Version();

    /// The resource path of `path` in the current language: as is for English, under
    /// "Languages/<code>/" otherwise.
    static std::string Localize(std::string_view path);
    static std::string Localize(std::string_view path, std::string_view code);

    /// Back to English and a fresh read of "Languages" (tests, a new resources folder).
    static void Reset();
};

}  // namespace ss
