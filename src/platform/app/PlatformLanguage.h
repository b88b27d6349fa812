#pragma once
// The platform's list of languages, and the device's language: on the desktop read from the locale
// variables LC_ALL, LC_MESSAGES and LANG, the first one set and not empty winning; "C" and "POSIX" mean
// English.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

enum class PlatformLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

namespace platform_language {

/// Every language of the list but Unknown, in list order.
const std::vector<PlatformLanguage>& All();
/// The language's name in the list ("French"); "Unknown" for Unknown.
std::string_view Name(PlatformLanguage language);
/// The language named exactly `name`; none when the list has no such name.
std::optional<PlatformLanguage> FromName(std::string_view name);
/// Two-letter ISO 639-1 code ("fr"); empty for Unknown.
std::string_view Code(PlatformLanguage language);
/// The language of an ISO code, any case ("fr", "PT"); none when unknown.
std::optional<PlatformLanguage> FromCode(std::string_view code);
/// The language of a POSIX locale name ("fr_FR.UTF-8", "de", "C"); Unknown for an empty or unknown one.
PlatformLanguage FromLocale(std::string_view locale);
/// The locale variable the device's language is read from: LC_ALL, LC_MESSAGES, LANG; empty when none
/// of them is set.
std::string DeviceLocale();
/// The device's language (DeviceLocale through FromLocale; English when no variable is set), or the one
/// set with SetDeviceLanguage.
PlatformLanguage DeviceLanguage();
/// Overrides what DeviceLanguage reports (tests, a host that knows better); none goes back to the locale.
void SetDeviceLanguage(std::optional<PlatformLanguage> language);

}  // namespace platform_language
}  // namespace ss
