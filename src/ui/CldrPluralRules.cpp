/*
 * Turns a language's rule text into categories with conditions and picks the category of a whole
 * number from them. Parse cuts the text at semicolons; each condition goes through ReadCondition
 * and ReadRelation, which share one Tokens position, read left to right and stop at the first
 * error. Category walks the parsed rules in their written order and tests them with Holds.
 * OfLanguage keeps each language's result, failures included, in one map behind one mutex, and
 * Reset empties that map under the same mutex.
 */
#include "ui/CldrPluralRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"

namespace ss {
namespace {

constexpr const char* kCategories[] = {"zero", "one", "two", "few", "many", "other"};

/// Splits a rule's condition into words and the marks `..`, `,`, `=`, `!=` and `%`.
class Tokens {
  public:
    explicit Tokens(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++at;
            } else if (text.compare(at, 2, "..") == 0 || text.compare(at, 2, "!=") == 0) {
                words.emplace_back(text.substr(at, 2));
                at += 2;
            } else if (c == ',' || c == '=' || c == '%') {
                words.emplace_back(1, c);
                ++at;
            } else if (std::isalnum(static_cast<unsigned char>(c))) {
                // A run of letters and digits is one word: "i%10" gives i, % and 10, but "i10"
                // stays whole and is refused as an operand.
                std::size_t end = at;
                while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
                words.emplace_back(text.substr(at, end - at));
                at = end;
            } else {
                words.emplace_back(1, c);  // refused by the reader, with this mark named
                ++at;
            }
        }
    }
    bool Done() const { return next >= words.size(); }
    const std::string& Peek() const {
        static const std::string end;
        return Done() ? end : words[next];
    }
    std::string Take() { return Done() ? std::string() : words[next++]; }
    bool Accept(std::string_view word) {
        if (Peek() != word) return false;
        ++next;
        return true;
    }

  private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

bool ReadNumber(Tokens& tokens, unsigned long long& value, std::string& error) {
    const std::string word = tokens.Take();
    // At most 18 digits keep the value below 10^18, which unsigned long long can hold, so
    // std::stoull below cannot throw. The end of the text arrives as an empty word and is refused
    // too.
    if (word.empty() || word.size() > 18 || !std::all_of(word.begin(), word.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        })) {
        error = "expected a whole number, found '" + word + "'";
        return false;
    }
    value = std::stoull(word);
    return true;
}

// Reads one comparison: "n % 10 not in 2..4,9" gives operand n, modulus 10, negated, and the
// ranges 2..4 and 9..9. Ranges are appended, so `relation` must come in with none.
bool ReadRelation(Tokens& tokens, CldrPluralRules::Relation& relation, std::string& error) {
    const std::string operand = tokens.Take();
    if (operand.size() != 1 || std::string_view("nifvtwce").find(operand[0]) == std::string_view::npos) {
        error = "expected an operand (n, i, v, w, f, t, c or e), found '" + operand + "'";
        return false;
    }
    relation.operand = operand[0];
    relation.modulus = 0;
    if (tokens.Accept("mod") || tokens.Accept("%")) {
        if (!ReadNumber(tokens, relation.modulus, error)) return false;
        // 0 already stands for "no modulus", so a written 0 has to be refused: Holds would take it
        // for a missing one.
        if (relation.modulus == 0) {
            error = "a modulus of 0";
            return false;
        }
    }
    relation.negated = false;
    bool list = true;  // "is" takes one number, the others a list of numbers and ranges
    if (tokens.Accept("is")) {
        relation.negated = tokens.Accept("not");
        list = false;
    } else if (tokens.Accept("=")) {
    } else if (tokens.Accept("!=")) {
        relation.negated = true;
    } else {
        relation.negated = tokens.Accept("not");
        if (!tokens.Accept("in") && !tokens.Accept("within")) {
            error = "expected is, in, within, = or != after the operand, found '" + tokens.Peek() + "'";
            return false;
        }
    }
    do {
        CldrPluralRules::Range range{};
        if (!ReadNumber(tokens, range.low, error)) return false;
        // A single number is stored as a range of one value, 5 as 5..5. After "is", a ".." or ","
        // is left unread, and ReadCondition then reports it.
        range.high = range.low;
        if (list && tokens.Accept("..") && !ReadNumber(tokens, range.high, error)) return false;
        if (range.high < range.low) {
            error = "a range that ends before it starts";
            return false;
        }
        relation.ranges.push_back(range);
    } while (list && tokens.Accept(","));
    return true;
}

bool ReadCondition(std::string_view text, std::vector<CldrPluralRules::Conjunction>& condition,
                   std::string& error) {
    Tokens tokens(text);
    // An empty condition succeeds with no conjunctions, which Category takes as always true;
    // "other:" is read this way.
    if (tokens.Done()) return true;
    // "and" binds tighter than "or": each "or" opens a new conjunction, each "and" adds to the
    // last one. "n = 1 or n % 10 = 2 and n % 100 != 12" gives two, holding one and two relations.
    condition.emplace_back();
    for (;;) {
        CldrPluralRules::Relation relation;
        if (!ReadRelation(tokens, relation, error)) return false;
        condition.back().push_back(std::move(relation));
        if (tokens.Done()) return true;
        if (tokens.Accept("or")) {
            condition.emplace_back();
        } else if (!tokens.Accept("and")) {
            error = "expected and, or or the rule's end, found '" + tokens.Peek() + "'";
            return false;
        }
    }
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool Holds(const CldrPluralRules::Relation& relation, unsigned long long n) {
    // A whole number has no visible fraction digits and no exponent: only n and i are not 0.
    unsigned long long value = relation.operand == 'n' || relation.operand == 'i' ? n : 0;
    if (relation.modulus) value %= relation.modulus;
    const bool inside =
        std::any_of(relation.ranges.begin(), relation.ranges.end(),
                    [&](const CldrPluralRules::Range& r) { return value >= r.low && value <= r.high; });
    // For "i % 100 != 11" and n = 111 the value is 11, inside 11..11, so the negated relation
    // fails; for 112 it holds.
    return inside != relation.negated;
}

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

// The cache, made on first use; hold Lock() while using it. An entry without rules records a
// language whose file failed, so that it is not read and logged again. std::less<> allows lookup
// by string_view without building a string.
std::map<std::string, std::optional<CldrPluralRules>, std::less<>>& Read() {
    static std::map<std::string, std::optional<CldrPluralRules>, std::less<>> read;
    return read;
}

}  // namespace

std::optional<CldrPluralRules> CldrPluralRules::Parse(std::string_view text, std::string* error) {
    CldrPluralRules parsed;
    std::string reason;
    std::size_t start = 0;
    // The last piece sets `start` to size + 1, which ends the loop. A closing semicolon leaves an
    // empty last piece, which is skipped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string_view rule = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (rule.empty()) continue;
        rule = Trimmed(rule.substr(0, rule.find('@')));  // the samples only illustrate
        const std::size_t colon = rule.find(':');
        const std::string category(Trimmed(rule.substr(0, colon)));
        if (colon == std::string_view::npos ||
            std::find(std::begin(kCategories), std::end(kCategories), category) == std::end(kCategories)) {
            reason = "'" + std::string(rule) + "' does not start with a plural category and a colon";
        } else if (std::any_of(parsed.rules.begin(), parsed.rules.end(),
                               [&](const Rule& r) { return r.category == category; })) {
            reason = "two rules for '" + category + "'";
        } else {
            Rule made{category, {}};
            if (ReadCondition(rule.substr(colon + 1), made.condition, reason)) {
                parsed.rules.push_back(std::move(made));
                continue;
            }
            reason = category + ": " + reason;
        }
        // One bad rule refuses the whole text, including the rules already parsed.
        if (error) *error = reason;
        return std::nullopt;
    }
    if (parsed.rules.empty()) {
        if (error) *error = "no rules";
        return std::nullopt;
    }
    return parsed;
}

std::string CldrPluralRules::Category(long long n) const {
    // Negating in unsigned arithmetic also gives the magnitude of the smallest long long, where -n
    // would overflow. For -5 the value is 5.
    const unsigned long long value =
        n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    for (const Rule& rule : rules) {
        // A rule without a condition wins at once, so rules written after it are not reached.
        if (rule.condition.empty()) return rule.category;
        for (const Conjunction& all : rule.condition)
            if (std::all_of(all.begin(), all.end(), [&](const Relation& r) { return Holds(r, value); }))
                return rule.category;
    }
    return "other";
}

std::vector<std::string> CldrPluralRules::Forms() const {
    // Every CLDR rule for whole numbers repeats within 0..1,000,000 (the largest period is 10^6, for
    // "many" in French and Spanish); these samples reach each category at its smallest numbers.
    std::vector<std::string> reached;
    for (long long n = 0; n <= 1000; ++n) reached.push_back(Category(n));
    for (long long n = 1000000; n <= 1000000000; n *= 10) reached.push_back(Category(n));
    std::vector<std::string> forms;
    // Only categories that some sample got are listed, so one whose rule needs fraction digits is
    // left out.
    for (const char* name : kCategories)
        if (std::find(reached.begin(), reached.end(), name) != reached.end()) forms.emplace_back(name);
    return forms;
}

const CldrPluralRules* CldrPluralRules::OfLanguage(std::string_view code) {
    // Held through the file read and the insertion, so two threads asking for the same language
    // cannot both load it.
    const std::lock_guard<std::mutex> guard(Lock());
    auto it = Read().find(code);
    if (it == Read().end()) {
        std::optional<CldrPluralRules> rules;
        const std::string path = "Languages/" + std::string(code) + "/PluralRules.txt";
        std::string reason = "it is missing";
        if (const auto bytes = Resources::ReadBytes(path))
            rules =
                Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &reason);
        if (!rules)
            Log::Error("Plural rules: '" + path + "' cannot be used (" + reason + "); counted texts in '" +
                       std::string(code) + "' show their \"other\" form");
        it = Read().emplace(std::string(code), std::move(rules)).first;
    }
    // Adding other languages to a std::map does not move its entries, so the pointer stays good
    // after the lock is released, until the next Reset.
    return it->second ? &*it->second : nullptr;
}

void CldrPluralRules::Reset() {
    const std::lock_guard<std::mutex> guard(Lock());
    Read().clear();
}

}  // namespace ss
