#pragma once
// A language's plural rules written as CLDR writes them ("one: i = 1 and v = 0; other:"), read and applied
// to whole numbers. The content build writes each language's rules, as ICU gives them, beside its captions
// (Languages/<code>/PluralRules.txt), so a build without ICU (the browser's) chooses the same forms, and a
// new language with other plural categories needs no code.
//
// The reader takes both CLDR's own syntax (`=`, `!=`, `%`, samples after `@integer`) and ICU's way of
// writing it out (`in`, `not in`, `mod`). For a whole number the operands n and i are the number and v, w,
// f, t, c and e are 0.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

class CldrPluralRules {
  public:
    /// The rules of `text`; nothing, with the reason in `error`, when it is not CLDR plural rule syntax.
    static std::optional<CldrPluralRules> Parse(std::string_view text, std::string* error = nullptr);

    /// The category of `n` (its sign does not count): the first rule whose condition holds, else "other".
    std::string Category(long long n) const;
    /// The categories whole numbers reach, in CLDR's order (zero, one, two, few, many, other).
    std::vector<std::string> Forms() const;

    /// The rules of language `code`, read once from Languages/<code>/PluralRules.txt in the resources;
    /// null, logged as an error once, when the file is missing or unreadable.
    static const CldrPluralRules* OfLanguage(std::string_view code);
    /// Forgets the rules read (tests that change the resources).
    static void Reset();

    struct Range {
        unsigned long long low, high;
    };
    struct Relation {
        char operand;                // n i f t v w c e
        unsigned long long modulus;  // 0 for none
        bool negated;                // not in, !=, is not
        std::vector<Range> ranges;
    };
    /// Relations joined by "and"; a rule holds when any of its conjunctions does ("or").
    using Conjunction = std::vector<Relation>;
    struct Rule {
        std::string category;
        std::vector<Conjunction> condition;  // empty: always holds
    };

  private:
    std::vector<Rule> rules;
};

}  // namespace ss
