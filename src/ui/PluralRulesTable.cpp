/*
 * Picks a plural category by a chain of hand-written tests on the number's size, one branch per
 * language or pair. Forms keeps no list per language: it runs Category over sample numbers and
 * collects the names that turn up, so it follows a changed rule by itself. Knows has its own list
 * of codes, which must be kept in step with the chain by hand.
 */
#include "ui/PluralRulesTable.h"

#include <algorithm>
#include <array>

namespace ss {
namespace {

// The "many" of French, Spanish, Italian and Portuguese: whole millions.
bool Millions(unsigned long long i) {
    return i != 0 && i % 1000000 == 0;
}

const char* RuleOf(std::string_view code, unsigned long long i) {
    if (code == "en" || code == "de" || code == "nl") return i == 1 ? "one" : "other";
    if (code == "it" || code == "es") return i == 1 ? "one" : Millions(i) ? "many" : "other";
    // Zero takes the singular here, unlike in the lines above.
    if (code == "fr" || code == "pt") return i <= 1 ? "one" : Millions(i) ? "many" : "other";
    if (code == "pl") {
        if (i == 1) return "one";
        const unsigned long long d = i % 10, h = i % 100;
        // The teens are excluded: 22 gives "few", but 12 and 112 both have h = 12 and give "many".
        if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return "few";
        return "many";
    }
    return "other";
}

}  // namespace

bool PluralRulesTable::Knows(std::string_view code) {
    constexpr std::array<std::string_view, 8> kKnown = {"en", "de", "fr", "es", "it", "pt", "pl", "nl"};
    return std::find(kKnown.begin(), kKnown.end(), code) != kKnown.end();
}

std::string PluralRulesTable::Category(std::string_view code, long long n) {
    // The rules read the number's digits: its sign does not count.
    const unsigned long long i =
        n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // The magnitude is taken in unsigned arithmetic because negating the lowest long long would
    // overflow.
    return RuleOf(code, i);
}

std::vector<std::string> PluralRulesTable::Forms(std::string_view code) {
    static const char* const kOrder[] = {"zero", "one", "two", "few", "many", "other"};
    std::vector<std::string> reached;
    for (long long n = 0; n <= 1000; ++n) reached.push_back(Category(code, n));
    // Samples up to 1000 never meet the whole-million rule, so without these "many" would be
    // missing for French.
    for (long long n = 1000000; n <= 1000000000; n *= 10) reached.push_back(Category(code, n));
    std::vector<std::string> forms;
    for (const char* name : kOrder)
        if (std::find(reached.begin(), reached.end(), name) != reached.end()) forms.emplace_back(name);
    return forms;
}

}  // namespace ss
