/*
 * Checks how the device language is found from the locale variables, and the conversions between
 * languages, names and codes. The environment belongs to the whole process, so a guard object
 * saves it first and restores it when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/PlatformLanguage.h"

namespace ss {
namespace {

/// Sets or clears the three locale variables for one test and puts them back afterwards.
class LocaleEnvironment {
  public:
    LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kNames[i]);
            // Copied, because a later setenv may invalidate the pointer getenv returned. The
            // optional keeps an unset variable apart from an empty one.
            saved[i] = v ? std::optional<std::string>(v) : std::nullopt;
        }
    }
    ~LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) Set(kNames[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
    void Apply(const char* all, const char* messages, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }

  private:
    static void Set(const char* name, const char* value) {
        // Null stands for unset; setenv itself must not be given a null value. The 1 makes it
        // replace a value already there.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
};

TEST(PlatformLanguage, LocaleVariablesAreReadInOrderAndCMeansEnglish) {
    LocaleEnvironment env;
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        PlatformLanguage expected;
    };
    // The first variable that is set and not empty decides, even when it is C: LC_ALL=C gives
    // English although LANG asks for German. Endings such as .UTF-8 and @euro do not change the
    // result.
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", PlatformLanguage::French},
        {"", "de_DE.UTF-8", "es_ES.UTF-8", PlatformLanguage::German},  // empty counts as unset
        {nullptr, nullptr, "es_ES.UTF-8", PlatformLanguage::Spanish},
        {nullptr, nullptr, "pt_BR", PlatformLanguage::Portuguese},
        {nullptr, "pl_PL.UTF-8@euro", nullptr, PlatformLanguage::Polish},
        {"C", nullptr, "de_DE.UTF-8", PlatformLanguage::English},
        {"POSIX", nullptr, nullptr, PlatformLanguage::English},
        {"C.UTF-8", nullptr, nullptr, PlatformLanguage::English},
        {nullptr, nullptr, nullptr, PlatformLanguage::English},  // the POSIX default locale
        {nullptr, nullptr, "xx_YY", PlatformLanguage::Unknown},
        {nullptr, nullptr, "nb_NO.UTF-8", PlatformLanguage::Norwegian},
    };
    for (const Case& c : cases) {
        env.Apply(c.all, c.messages, c.lang);
        // The variables are read again after each change, so a language found for one row must not
        // be kept for the next.
        EXPECT_EQ(platform_language::DeviceLanguage(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
    // A language set by hand goes before the variables until it is cleared.
    platform_language::SetDeviceLanguage(PlatformLanguage::Italian);
    EXPECT_EQ(platform_language::DeviceLanguage(), PlatformLanguage::Italian);
    platform_language::SetDeviceLanguage(std::nullopt);  // back to the variables: LANG=nb_NO.UTF-8
    EXPECT_EQ(platform_language::DeviceLanguage(), PlatformLanguage::Norwegian);
}

TEST(PlatformLanguage, NamesAndCodesGoBothWays) {
    for (PlatformLanguage language : platform_language::All()) {
        // The round trip also shows that no two languages share a name or a code, since one of
        // them would come back as the other.
        EXPECT_EQ(platform_language::FromName(platform_language::Name(language)), language);
        EXPECT_EQ(platform_language::FromCode(platform_language::Code(language)), language);
    }
    EXPECT_EQ(platform_language::FromName("french"), std::nullopt);  // names are exact
    EXPECT_EQ(platform_language::FromName("Default"), std::nullopt);
    // Codes, unlike names, are found in capitals too.
    EXPECT_EQ(platform_language::FromCode("DE"), PlatformLanguage::German);
    // An empty locale is Unknown here, while DeviceLanguage answers English when no variable is
    // set.
    EXPECT_EQ(platform_language::FromLocale(""), PlatformLanguage::Unknown);
}

}  // namespace
}  // namespace ss
