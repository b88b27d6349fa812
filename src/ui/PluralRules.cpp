/*
 * Picks a plural form from a number's size and an exactly matched language code, and names that
 * form for caption lookup.
 */
#include "ui/PluralRules.h"

namespace ss {

PluralCategory PluralRules::Category(std::string_view code, long long n) {
    const long long a = n < 0 ? -n : n;
    if (code == "fr" || code == "pt") return a <= 1 ? PluralCategory::One : PluralCategory::Other;
    if (code == "pl") {
        if (a == 1) return PluralCategory::One;
        const long long last = a % 10;
        const long long lastTwo = a % 100;
        // 22 ends in 2 and is Few, but 112 has lastTwo 12 and is Many.
        if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralCategory::Few;
        return PluralCategory::Many;
    }
    return a == 1 ? PluralCategory::One : PluralCategory::Other;
}

std::string_view PluralRules::Name(PluralCategory category) {
    switch (category) {
        case PluralCategory::One:
            return "one";
        case PluralCategory::Few:
            return "few";
        case PluralCategory::Many:
            return "many";
        case PluralCategory::Other:
            return "other";
    }
    // Reached only by a value outside the enumerators.
    return "other";
}

}  // namespace ss
