#include "ui/PluralRulesTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "ui/PluralRules.h"

namespace ss {
namespace {

// Builds without ICU use the written-out table: for every language the game ships, it must give what
// ICU's rules give, for every whole number up to ten thousand, the millions, and negatives.
TEST(PluralRulesTable, AgreesWithIcuForEveryShippedLanguage) {
    std::ifstream file(std::string(STARSUMS_SOURCE_DIR) + "/assets/Languages.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::string list = text.str();
    const std::regex code("\"code\":\\s*\"([a-z]+)\"");
    int languages = 0;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), code); it != std::sregex_iterator(); ++it) {
        const std::string c = (*it)[1];
        ++languages;
        EXPECT_TRUE(PluralRulesTable::Knows(c)) << c;
        for (long long n = -30; n <= 10000; ++n)
            ASSERT_EQ(PluralRulesTable::Category(c, n), PluralRules::Category(c, n)) << c << " " << n;
        for (long long n = 1000000; n <= 1000000000000LL; n *= 10) {
            ASSERT_EQ(PluralRulesTable::Category(c, n), PluralRules::Category(c, n)) << c << " " << n;
            ASSERT_EQ(PluralRulesTable::Category(c, n + 1), PluralRules::Category(c, n + 1)) << c << " " << n + 1;
        }
        EXPECT_EQ(PluralRulesTable::Forms(c), PluralRules::Forms(c)) << c;
    }
    EXPECT_GE(languages, 7);
    EXPECT_EQ(PluralRulesTable::Category("xx", 1), "other");
}

}  // namespace
}  // namespace ss
