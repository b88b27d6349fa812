// starsums_captions: one language's PO file (or, for English, the template) to the captions resource the
// game reads, Languages/<code>/Captions.json: an object of English text to translation, a counted text as
// an object of its plural categories (CLDR's, through ICU) to their forms.
//
//   starsums_captions --po assets/po/de.po --language de --output .../Languages/de/Captions.json
//   starsums_captions --template assets/po/StarSums.pot --language en --output .../Languages/en/Captions.json
//   starsums_captions --forms pl     the plural categories a translation gives forms for, in order
//
// With `--rules-output FILE` it also writes the language's plural rules as ICU gives them, for builds
// without ICU (the browser's), after checking that the game's own reader of them chooses as ICU does.
//
// An untranslated or fuzzy text is left out (the game then shows English and logs it). A counted text
// with another number of forms than the language's categories, or a Plural-Forms header that disagrees
// with them, stops the build: the forms would be shown for the wrong numbers.

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ui/CldrPluralRules.h"
#include "ui/PluralRules.h"

namespace {

struct Entry {
    std::string id, plural;
    std::map<int, std::string> strings;  // msgstr is index 0
    bool fuzzy = false;
    int line = 0;
};

/// The text of a PO string literal ("..." with C escapes); false when it is not one.
bool Unquote(const std::string& token, std::string& out) {
    if (token.size() < 2 || token.front() != '"' || token.back() != '"') return false;
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        char c = token[i];
        if (c == '\\' && i + 2 < token.size()) {
            const char e = token[++i];
            c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        }
        out += c;
    }
    return true;
}

std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r");
    const auto b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

/// Every entry of a PO file, the header (msgid "") included. False, with a message, on a malformed line.
bool Parse(std::istream& in, const std::string& name, std::vector<Entry>& entries) {
    Entry current;
    std::string* target = nullptr;
    bool started = false;
    auto finish = [&] {
        if (started) entries.push_back(current);
        current = Entry{};
        started = false;
        target = nullptr;
    };
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = Trim(line);
        if (line.empty()) {
            finish();
            continue;
        }
        if (line.rfind("#~", 0) == 0) continue;  // obsolete
        if (line[0] == '#') {
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) current.fuzzy = true;
            continue;
        }
        const auto space = line.find(' ');
        const std::string keyword = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        if (keyword[0] == '"') {
            if (!target || !Unquote(line, *target)) {
                std::cerr << name << ":" << number << ": a string outside an entry\n";
                return false;
            }
            continue;
        }
        if (keyword == "msgid") {
            if (started && !current.strings.empty()) finish();  // no blank line between two entries
            started = true;
            current.line = number;
            target = &current.id;
        } else if (keyword == "msgid_plural") {
            target = &current.plural;
        } else if (keyword == "msgstr") {
            target = &current.strings[0];
        } else if (keyword.rfind("msgstr[", 0) == 0 && keyword.back() == ']') {
            target = &current.strings[std::stoi(keyword.substr(7))];
        } else if (keyword == "msgctxt") {
            std::cerr << name << ":" << number << ": contexts are not used by the captions\n";
            return false;
        } else {
            std::cerr << name << ":" << number << ": unknown keyword '" << keyword << "'\n";
            return false;
        }
        if (!Unquote(rest, *target)) {
            std::cerr << name << ":" << number << ": expected a string after " << keyword << "\n";
            return false;
        }
    }
    finish();
    return true;
}

/// nplurals of the header's Plural-Forms; -1 when there is none.
int HeaderPlurals(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        if (!e.id.empty() || e.strings.empty()) continue;
        const std::string& header = e.strings.at(0);
        const auto at = header.find("nplurals=");
        if (at == std::string::npos) return -1;
        return std::atoi(header.c_str() + at + 9);
    }
    return -1;
}

/// Writes `text` to `path` only when it changes, so that a no-op build touches nothing. False when it
/// cannot be written.
bool WriteIfChanged(const std::string& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    std::stringstream was;
    was << old.rdbuf();
    if (old && was.str() == text) return true;
    old.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) std::cerr << path << ": cannot be written\n";
    return static_cast<bool>(out);
}

/// ICU's plural rules of `code` in CLDR's syntax; empty, with a message, when ICU makes none.
std::string IcuRuleText(const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(code.c_str()), status));
    std::string text;
    if (U_FAILURE(status) || !rules) {
        std::cerr << "ICU has no plural rules for '" << code << "'\n";
        return text;
    }
    rules->getRules().toUTF8String(text);
    return text;
}

/// Whether the game's reader of `text` gives every whole number the category ICU gives it: the numbers
/// up to ten thousand, the negatives near 0, and the powers of ten to 10^12 and their successors.
bool ReadsAsIcu(const std::string& code, const std::string& text) {
    std::string error;
    const auto read = ss::CldrPluralRules::Parse(text, &error);
    if (!read) {
        std::cerr << "the plural rules ICU gives for '" << code << "' cannot be read (" << error
                  << "): " << text << "\n";
        return false;
    }
    std::vector<long long> numbers;
    for (long long n = -30; n <= 10000; ++n) numbers.push_back(n);
    for (long long n = 100000; n <= 1000000000000LL; n *= 10) numbers.insert(numbers.end(), {n, n + 1});
    for (long long n : numbers) {
        if (read->Category(n) == ss::PluralRules::Category(code, n)) continue;
        std::cerr << "the plural rules read for '" << code << "' give " << n << " '" << read->Category(n)
                  << "', ICU '" << ss::PluralRules::Category(code, n) << "': " << text << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--forms") {
        const std::vector<std::string> forms = ss::PluralRules::Forms(argv[2]);
        std::cout << "nplurals=" << forms.size() << ":";
        for (const std::string& form : forms) std::cout << " " << form;
        std::cout << "\n";
        return 0;
    }
    std::string po, templ, code, output, rulesOutput;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--po")
            po = argv[i + 1];
        else if (option == "--template")
            templ = argv[i + 1];
        else if (option == "--language")
            code = argv[i + 1];
        else if (option == "--output")
            output = argv[i + 1];
        else if (option == "--rules-output")
            rulesOutput = argv[i + 1];
    }
    const std::string input = po.empty() ? templ : po;
    if (input.empty() || code.empty() || output.empty()) {
        std::cerr << "usage: starsums_captions (--po FILE | --template FILE) --language CODE --output FILE"
                     " [--rules-output FILE]\n";
        return 2;
    }
    std::ifstream in(input);
    std::vector<Entry> entries;
    if (!in || !Parse(in, input, entries)) {
        if (!in) std::cerr << input << ": cannot be read\n";
        return 1;
    }
    const std::vector<std::string> forms = ss::PluralRules::Forms(code);
    const int header = HeaderPlurals(entries);
    if (!po.empty() && header >= 0 && header != static_cast<int>(forms.size())) {
        std::cerr << input << ": Plural-Forms has nplurals=" << header << ", but '" << code << "' has "
                  << forms.size() << " plural categories for whole numbers\n";
        return 1;
    }
    nlohmann::ordered_json captions = nlohmann::ordered_json::object();
    for (const Entry& e : entries) {
        if (e.id.empty()) continue;  // the header
        if (!po.empty() && e.fuzzy) continue;
        if (e.plural.empty()) {
            const auto it = e.strings.find(0);
            if (!po.empty() && it != e.strings.end() && !it->second.empty()) captions[e.id] = it->second;
            continue;
        }
        nlohmann::ordered_json counted = nlohmann::ordered_json::object();
        if (po.empty()) {  // English from the template: the singular for one, the plural for the rest
            for (const std::string& form : forms) counted[form] = form == "one" ? e.id : e.plural;
        } else {
            bool complete = true;
            for (const auto& [index, text] : e.strings) complete = complete && !text.empty();
            if (!complete) continue;
            if (e.strings.size() != forms.size()) {
                std::cerr << input << ":" << e.line << ": '" << e.id << "' has " << e.strings.size()
                          << " forms, but '" << code << "' has " << forms.size() << "\n";
                return 1;
            }
            for (std::size_t i = 0; i < forms.size(); ++i)
                counted[forms[i]] = e.strings.at(static_cast<int>(i));
        }
        captions[e.id] = counted;
    }
    const std::string rules = rulesOutput.empty() ? std::string() : IcuRuleText(code);
    if (!rulesOutput.empty() && (rules.empty() || !ReadsAsIcu(code, rules))) return 1;
    if (!WriteIfChanged(output, captions.dump(2) + "\n")) return 1;
    return rulesOutput.empty() || WriteIfChanged(rulesOutput, rules + "\n") ? 0 : 1;
}
