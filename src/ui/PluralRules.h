#pragma once
// Which plural form of a word goes with a whole number, per language: the CLDR rules as ICU carries
// them, so a language with other plural categories needs no code here. The forms are CLDR's category
// names ("zero", "one", "two", "few", "many", "other"), the keys of a counted caption.

#include <string>
#include <string_view>
#include <vector>

namespace ss {

class PluralRules {
  public:
    /// The category of `n` in the language of code `code` ("pl", "fr", "pt" for Brazil's rules); a code
    /// ICU does not know gets its root rules (everything "other").
    static std::string Category(std::string_view code, long long n);
    /// The categories whole numbers reach in `code`, in CLDR's order: a translation of a counted text
    /// gives one form for each, in this order ("one", "few", "many" for Polish).
    static std::vector<std::string> Forms(std::string_view code);
};

}  // namespace ss
