#pragma once
// Which plural form of a word goes with a whole number, per language (the forms a counted caption such
// as "3 seconds" chooses from).

#include <string_view>

namespace ss {

enum class PluralCategory { One, Few, Many, Other };

class PluralRules {
  public:
    /// The form for `n` in the language of ISO code `code` ("pl", "fr"); languages without rules here
    /// use English's one/other.
    ///   English, German, Italian, Spanish: one for 1, other otherwise.
    ///   French, Portuguese (Brazil): one for 0 and 1, other otherwise.
    ///   Polish: one for 1; few when the last digit is 2-4 and the last two are not 12-14; many otherwise.
    static PluralCategory Category(std::string_view code, long long n);
    /// "one", "few", "many" or "other": the keys of a counted caption.
    static std::string_view Name(PluralCategory category);
};

}  // namespace ss
