#pragma once
// CLDR's plural rules for whole numbers, written out for the languages the game ships, for builds
// without ICU (the browser build, where ICU's data would outweigh the whole game). Codes it does not
// know get CLDR's root rules: everything "other".

#include <string>
#include <string_view>
#include <vector>

namespace ss {

struct PluralRulesTable {
    /// Whether the table has rules of its own for `code`.
    static bool Knows(std::string_view code);
    /// The category of `n` in `code`, as PluralRules::Category gives it.
    static std::string Category(std::string_view code, long long n);
    /// The categories whole numbers reach in `code`, in CLDR's order, as PluralRules::Forms gives them.
    static std::vector<std::string> Forms(std::string_view code);
};

}  // namespace ss
