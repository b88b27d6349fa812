/*
 * Maps languages to names and codes through one constant table that the lookups scan from the top,
 * and works out the device's language. DeviceLanguage returns the override when one is set;
 * otherwise the locale text from the environment goes to FromLocale, which cuts out the language
 * part and passes it to FromCode. The override is process-wide state without a lock, and the
 * environment is read again on each call that needs it.
 */
#include "platform/app/PlatformLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace ss::platform_language {
namespace {

// The views point at string literals, so what Name and Code return stays valid for the whole run.
struct Entry {
    PlatformLanguage language;
    std::string_view name;
    std::string_view code;
};

// All returns the languages in this order. Change the count together with the rows: a missing row
// would leave a zero-valued entry, which is Afrikaans with an empty name and code.
constexpr std::array<Entry, 40> kEntries{{
    {PlatformLanguage::Afrikaans, "Afrikaans", "af"},
    {PlatformLanguage::Arabic, "Arabic", "ar"},
    {PlatformLanguage::Basque, "Basque", "eu"},
    {PlatformLanguage::Belarusian, "Belarusian", "be"},
    {PlatformLanguage::Bulgarian, "Bulgarian", "bg"},
    {PlatformLanguage::Catalan, "Catalan", "ca"},
    {PlatformLanguage::Chinese, "Chinese", "zh"},
    {PlatformLanguage::Czech, "Czech", "cs"},
    {PlatformLanguage::Danish, "Danish", "da"},
    {PlatformLanguage::Dutch, "Dutch", "nl"},
    {PlatformLanguage::English, "English", "en"},
    {PlatformLanguage::Estonian, "Estonian", "et"},
    {PlatformLanguage::Faroese, "Faroese", "fo"},
    {PlatformLanguage::Finnish, "Finnish", "fi"},
    {PlatformLanguage::French, "French", "fr"},
    {PlatformLanguage::German, "German", "de"},
    {PlatformLanguage::Greek, "Greek", "el"},
    {PlatformLanguage::Hebrew, "Hebrew", "he"},
    {PlatformLanguage::Hungarian, "Hungarian", "hu"},
    {PlatformLanguage::Icelandic, "Icelandic", "is"},
    {PlatformLanguage::Indonesian, "Indonesian", "id"},
    {PlatformLanguage::Italian, "Italian", "it"},
    {PlatformLanguage::Japanese, "Japanese", "ja"},
    {PlatformLanguage::Korean, "Korean", "ko"},
    {PlatformLanguage::Latvian, "Latvian", "lv"},
    {PlatformLanguage::Lithuanian, "Lithuanian", "lt"},
    {PlatformLanguage::Norwegian, "Norwegian", "no"},
    {PlatformLanguage::Polish, "Polish", "pl"},
    {PlatformLanguage::Portuguese, "Portuguese", "pt"},
    {PlatformLanguage::Romanian, "Romanian", "ro"},
    {PlatformLanguage::Russian, "Russian", "ru"},
    {PlatformLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {PlatformLanguage::Slovak, "Slovak", "sk"},
    {PlatformLanguage::Slovenian, "Slovenian", "sl"},
    {PlatformLanguage::Spanish, "Spanish", "es"},
    {PlatformLanguage::Swedish, "Swedish", "sv"},
    {PlatformLanguage::Thai, "Thai", "th"},
    {PlatformLanguage::Turkish, "Turkish", "tr"},
    {PlatformLanguage::Ukrainian, "Ukrainian", "uk"},
    {PlatformLanguage::Vietnamese, "Vietnamese", "vi"},
}};

// Empty until SetDeviceLanguage stores a value. An override of Unknown still counts as set and is
// reported as it is.
std::optional<PlatformLanguage>& Override() {
    static std::optional<PlatformLanguage> language;
    return language;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values other than EOF, so a char with its high bit set
    // must go through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

const std::vector<PlatformLanguage>& All() {
    static const std::vector<PlatformLanguage> all = [] {
        std::vector<PlatformLanguage> v;
        for (const Entry& e : kEntries) v.push_back(e.language);
        return v;
    }();
    return all;
}

std::string_view Name(PlatformLanguage language) {
    for (const Entry& e : kEntries)
        if (e.language == language) return e.name;
    return "Unknown";
}

// Case matters here, unlike in FromCode. "Unknown" has no row, so the text Name gives for Unknown
// does not convert back.
std::optional<PlatformLanguage> FromName(std::string_view name) {
    for (const Entry& e : kEntries)
        if (e.name == name) return e.language;
    return std::nullopt;
}

std::string_view Code(PlatformLanguage language) {
    for (const Entry& e : kEntries)
        if (e.language == language) return e.code;
    return {};
}

std::optional<PlatformLanguage> FromCode(std::string_view code) {
    const std::string lower = Lower(code);
    // Norwegian Bokmål and Nynorsk, Serbian, Croatian and Bosnian share one entry each.
    if (lower == "nb" || lower == "nn") return PlatformLanguage::Norwegian;
    if (lower == "sr" || lower == "hr" || lower == "bs") return PlatformLanguage::SerboCroatian;
    // The older ISO 639 code for Hebrew, which the table lists as "he".
    if (lower == "iw") return PlatformLanguage::Hebrew;
    for (const Entry& e : kEntries)
        if (e.code == lower) return e.language;
    return std::nullopt;
}

PlatformLanguage FromLocale(std::string_view locale) {
    // Tested before the split because the length check below would turn both "C" and "POSIX" into
    // Unknown. The prefix test covers forms such as "C.UTF-8".
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return PlatformLanguage::English;
    // language[_territory][.codeset][@modifier]
    const std::size_t end = locale.find_first_of("_.@-");
    // Without a separator, end is npos and the whole text is kept: "pt_BR.UTF-8" gives "pt" and
    // "de" stays "de".
    const std::string_view code = locale.substr(0, end);
    if (code.size() < 2 || code.size() > 3) return PlatformLanguage::Unknown;
    return FromCode(code).value_or(PlatformLanguage::Unknown);
}

std::string DeviceLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as not set, and the search moves on to the next
        // name.
        if (value && *value) return value;
    }
    return {};
}

PlatformLanguage DeviceLanguage() {
    if (Override()) return *Override();
    // No locale variable at all is the POSIX default locale, "C".
    const std::string locale = DeviceLocale();
    // Only a missing locale means English; one that is set but not recognised gives Unknown.
    return locale.empty() ? PlatformLanguage::English : FromLocale(locale);
}

void SetDeviceLanguage(std::optional<PlatformLanguage> language) {
    Override() = language;
}

}  // namespace ss::platform_language
