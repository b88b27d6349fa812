/*
 * Checks the parser and evaluator of plural rules in CLDR syntax. The first test compares the rule
 * files of the shipped languages with PluralRules, which serves as the reference; the others feed
 * rule text straight to Parse and cover its syntax, its refusals and a language without a file.
 * OfLanguage remembers its outcome between calls, so tests that use it begin with Reset.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "ui/CldrPluralRules.h"
#include "ui/PluralRules.h"

namespace ss {
namespace {

// The browser build reads the rules the content build wrote: for every language the game ships, they must
// choose what ICU chooses, for every whole number up to ten thousand, the negatives near 0 and the powers
// of ten with their successors.
TEST(CldrPluralRules, TheWrittenRulesOfEveryShippedLanguageChooseAsIcu) {
    std::ifstream file(std::string(STARSUMS_SOURCE_DIR) + "/assets/Languages.json");
    std::stringstream text;
    text << file.rdbuf();
    // The iterators below point into this string and into the regex, so both need names that
    // outlive the loop; a temporary from text.str() would leave them dangling.
    const std::string list = text.str();
    const std::regex code("\"code\":\\s*\"([a-z]+)\"");
    // Counted so that an unreadable or changed list, which yields no matches, fails at the end
    // instead of passing with nothing compared.
    int languages = 0;
    CldrPluralRules::Reset();
    for (auto it = std::sregex_iterator(list.begin(), list.end(), code); it != std::sregex_iterator(); ++it) {
        const std::string c = (*it)[1];
        ++languages;
        const CldrPluralRules* rules = CldrPluralRules::OfLanguage(c);
        ASSERT_NE(rules, nullptr) << c;
        for (long long n = -30; n <= 10000; ++n)
            ASSERT_EQ(rules->Category(n), PluralRules::Category(c, n)) << c << " " << n;
        // Runs through the eight powers from 100000 to 1000000000000. The last ones do not fit 32
        // bits, hence long long.
        for (long long n = 100000; n <= 1000000000000LL; n *= 10)
            for (long long m : {n, n + 1})
                ASSERT_EQ(rules->Category(m), PluralRules::Category(c, m)) << c << " " << m;
        // Agreeing on the category of each number is not enough: the list of forms a language
        // needs has to match as well.
        EXPECT_EQ(rules->Forms(), PluralRules::Forms(c)) << c;
    }
    EXPECT_GE(languages, 8);
}

// CLDR's own syntax and ICU's spelling of it, for languages the game does not ship yet.
TEST(CldrPluralRules, ReadsCldrSyntaxAndAppliesItToWholeNumbers) {
    // The samples after @ are no conditions and must be skipped. For 111 the last digit is 1, but
    // 111 % 100 = 11 rules out "one" and falls in 11..14, so it is "many". The sign is dropped: -2
    // counts as 2, "few".
    const std::string russian =
        "one: v = 0 and i % 10 = 1 and i % 100 != 11 @integer 1, 21, 31, 101, 1001, …; "
        "few: v = 0 and i % 10 = 2..4 and i % 100 != 12..14 @integer 2~4, 22~24; "
        "many: v = 0 and i % 10 = 0 or v = 0 and i % 10 = 5..9 or v = 0 and i % 100 = 11..14 @integer 0, "
        "5~19; "
        "other: @decimal 0.0~1.5";
    // Here 73 ends in 3 but lies in the excluded 70..79, so it is "other", while 103 % 100 = 3
    // makes 103 "few".
    const std::string breton =
        "few: n mod 10 in 3..4, 9..9 and n mod 100 not in 10..19, 70..79, 90..99; "
        "one: n mod 10 in 1..1 and n mod 100 not in 11..11, 71..71, 91..91; other: ";
    // "and" binds tighter than "or": 2 is "few" by the first half alone, 7 by the second half
    // alone, and 3 fails both.
    const std::string words = "one: n is 1; few: n within 2..4 and n is not 3 or f = 0 and n = 7,9";
    // A whole number has no decimals and no exponent, so v, f, t, w, c and e are 0: "f = 5" cannot
    // hold for 5, and 2 meets the whole chain for "two".
    const std::string decimals =
        "one: i = 1 and v = 0 or f = 5; two: t = 0 and w = 0 and c = 0 and e = 0 and n = 2";
    struct Case {
        const std::string& rules;
        long long n;
        const char* category;
    } cases[] = {
        {russian, 0, "many"}, {russian, 1, "one"},    {russian, 11, "many"},  {russian, 21, "one"},
        {russian, 22, "few"}, {russian, 12, "many"},  {russian, 111, "many"}, {russian, -2, "few"},
        {breton, 3, "few"},   {breton, 9, "few"},     {breton, 19, "other"},  {breton, 73, "other"},
        {breton, 103, "few"}, {breton, 71, "other"},  {breton, 81, "one"},    {words, 1, "one"},
        {words, 2, "few"},    {words, 3, "other"},    {words, 7, "few"},      {words, 8, "other"},
        {decimals, 1, "one"}, {decimals, 5, "other"}, {decimals, 2, "two"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto rules = CldrPluralRules::Parse(c.rules, &error);
        ASSERT_TRUE(rules) << error << ": " << c.rules;
        EXPECT_EQ(rules->Category(c.n), c.category) << c.n << " in " << c.rules;
    }
    // Forms leaves out "other" when no whole number reaches it. The Russian rules cover all last
    // digits, with 11 to 14 going to "many"; in the second set 3 and 8 do end at "other".
    EXPECT_EQ(CldrPluralRules::Parse(russian)->Forms(), (std::vector<std::string>{"one", "few", "many"}));
    EXPECT_EQ(CldrPluralRules::Parse(words)->Forms(), (std::vector<std::string>{"one", "few", "other"}));
}

// The texts fail for different reasons: no rule at all, an unknown category or operand, a missing
// value, a zero divisor, a reversed range, a dangling "or", a category given twice, a range after
// "is", or a number beyond 64 bits.
TEST(CldrPluralRules, RefusesWhatIsNotPluralRuleSyntax) {
    for (const char* text :
         {"", " ; ", "one i = 1", "some: n = 1", "one: x = 1", "one: n = ", "one: n % 0 = 1", "one: n = 3..1",
          "one: n = 1 or", "one: n = 1 and", "one: n = 1; one: n = 2", "one: n ≠ 1", "one: n = 1 n = 2",
          "one: n is 1..2", "one: n = 99999999999999999999"}) {
        std::string error;
        EXPECT_FALSE(CldrPluralRules::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(CldrPluralRules, AMissingRulesFileIsSaidOnceAndCountsAsOther) {
    CldrPluralRules::Reset();
    LogCapture log;
    EXPECT_EQ(CldrPluralRules::OfLanguage("zz"), nullptr);
    // The second call is answered from the remembered failure, so the log still holds one error.
    EXPECT_EQ(CldrPluralRules::OfLanguage("zz"), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevelKind::Error,
                                  "'Languages/zz/PluralRules.txt' cannot be used (it is missing)"),
              1);
    // Drops the remembered failure before other tests run.
    CldrPluralRules::Reset();
}

}  // namespace
}  // namespace ss
