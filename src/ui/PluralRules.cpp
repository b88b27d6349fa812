#include "ui/PluralRules.h"

#ifdef STARSUMS_NO_ICU
// Without ICU (the browser build), the rules the content build wrote from ICU's beside each language's
// captions.
#include "ui/CldrPluralRules.h"

namespace ss {

std::string PluralRules::Category(std::string_view code, long long n) {
    const CldrPluralRules* rules = CldrPluralRules::OfLanguage(code);
    return rules ? rules->Category(n) : std::string("other");
}

std::vector<std::string> PluralRules::Forms(std::string_view code) {
    const CldrPluralRules* rules = CldrPluralRules::OfLanguage(code);
    return rules ? rules->Forms() : std::vector<std::string>{"other"};
}

}  // namespace ss
#else
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace ss {
namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

/// The language's rules, made once per code; null when ICU cannot make any.
const icu::PluralRules* RulesOf(std::string_view code) {
    static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<> > rules;
    auto it = rules.find(code);
    if (it == rules.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> made(
            icu::PluralRules::forLocale(icu::Locale(std::string(code).c_str()), status));
        if (U_FAILURE(status)) made.reset();
        it = rules.emplace(std::string(code), std::move(made)).first;
    }
    return it->second.get();
}

std::string Select(const icu::PluralRules& rules, long long n) {
    std::string name;
    rules.select(static_cast<double>(n)).toUTF8String(name);
    return name;
}

}  // namespace

std::string PluralRules::Category(std::string_view code, long long n) {
    const std::lock_guard<std::mutex> guard(Lock());
    const icu::PluralRules* rules = RulesOf(code);
    return rules ? Select(*rules, n) : std::string("other");
}

std::vector<std::string> PluralRules::Forms(std::string_view code) {
    static const char* const kOrder[] = {"zero", "one", "two", "few", "many", "other"};
    const std::lock_guard<std::mutex> guard(Lock());
    const icu::PluralRules* rules = RulesOf(code);
    std::vector<std::string> reached;
    // Every CLDR rule for whole numbers repeats within 0..1,000,000 (the largest period is 10^6, for
    // "many" in French and Spanish); the samples below reach each category at its smallest numbers.
    for (long long n = 0; rules && n <= 1000; ++n) reached.push_back(Select(*rules, n));
    for (long long n = 1000000; rules && n <= 1000000000; n *= 10) reached.push_back(Select(*rules, n));
    std::vector<std::string> forms;
    for (const char* name : kOrder)
        if (std::find(reached.begin(), reached.end(), name) != reached.end()) forms.emplace_back(name);
    if (forms.empty()) forms.emplace_back("other");
    return forms;
}

}  // namespace ss
#endif
