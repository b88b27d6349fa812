/*
 * Finds which shown word each spoken token belongs to and turns the token times into karaoke
 * spans. Align first gives tokens to shown words from left to right, then hands leftover tokens to
 * a neighbour, maps shown words to karaoke words, and finally merges and joins the spans. Matches
 * decides each pairing, on text alone. The aligner's own state is two lowered picture names and a
 * borrowed forms map, which must outlive it.
 */
#include "PhraseAligner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace ss {

namespace {

constexpr std::string_view ICON_1_CODE = "#ICON1#";
constexpr std::string_view ICON_2_CODE = "#ICON2#";

// Spoken forms of the symbols a task text shows.
struct SymbolForms {
    std::string_view shown;
    // Unused places stay empty. They cannot match, because Matches turns away an empty token
    // before it looks here.
    std::array<std::string_view, 5> spoken;
};
constexpr std::array<SymbolForms, 5> SYMBOLS{{
    {"+", {"plus", "and", "", "", ""}},
    {"\u2212", {"minus", "take", "", "", ""}},
    {"-", {"minus", "take", "", "", ""}},
    {"=", {"makes", "make", "equals", "is", "are"}},
    {"?", {"what", "", "", "", ""}},
}};

bool IsAsciiPunctuation(unsigned char c) {
    // Unicode general category P* among ASCII: the maths and currency signs $ + < = > ^ ` | ~ are not.
    return std::string_view("!\"#%&'()*,-./:;?@[\\]_{}").find(static_cast<char>(c)) != std::string_view::npos;
}

// Accepts the name itself as well as its plurals: "apple" by "apple" or "apples", and "strawberry"
// by "strawberries", where the first nine letters agree and "ies" replaces the "y". An empty name,
// used for a picture the task lacks, matches nothing.
bool IsPlural(std::string_view token, std::string_view name) {
    if (name.empty()) return false;
    if (token == name) return true;
    if (token.size() == name.size() + 1 && token.starts_with(name) && token.back() == 's') return true;
    if (token.size() == name.size() + 2 && token.starts_with(name) && token.ends_with("es")) return true;
    if (name.back() == 'y' && token.size() == name.size() + 2 && token.ends_with("ies") &&
        token.substr(0, name.size() - 1) == name.substr(0, name.size() - 1)) {
        return true;
    }
    return false;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Inner punctuation stays, so "Don't," becomes "don't". A token made of ASCII punctuation alone
// becomes empty, and bytes of multi-byte UTF-8 characters are never trimmed.
std::string NormaliseSpokenToken(const std::string& token) {
    std::size_t begin = 0;
    std::size_t end = token.size();
    while (begin < end && IsAsciiPunctuation(static_cast<unsigned char>(token[begin]))) ++begin;
    while (end > begin && IsAsciiPunctuation(static_cast<unsigned char>(token[end - 1]))) --end;
    return Lower(std::string_view(token).substr(begin, end - begin));
}

PhraseAligner::PhraseAligner(std::string firstIconName, std::string secondIconName, const SpokenForms* forms)
    : firstIconName(Lower(firstIconName)), secondIconName(Lower(secondIconName)), forms(forms) {}

// The key must be present in a non-null forms map, since the lookup result is used unchecked;
// Matches tests both first. The token must already be normalised, while the forms are normalised
// here.
bool PhraseAligner::SaysForm(const std::string& key, const std::string& token) const {
    const auto found = forms->find(key);
    for (const std::string& form : found->second)
        if (NormaliseSpokenToken(form) == token) return true;
    return false;
}

// A leading, trailing or doubled blank yields an empty word: "a  b" gives "a", "", "b".
// TaskDocument::Check relies on this to reject such texts.
std::vector<std::string> PhraseAligner::SplitWords(const std::string& text) {
    std::vector<std::string> words;
    if (text.empty()) return words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return words;
}

// Searching inside the word lets a code with punctuation attached, such as "#ICON1#,", still count
// as a picture.
bool PhraseAligner::IsPicture(const std::string& shownWord) {
    return shownWord.find(ICON_1_CODE) != std::string::npos ||
           shownWord.find(ICON_2_CODE) != std::string::npos;
}

bool PhraseAligner::IsStandalonePunctuation(const std::string& shownWord) {
    if (shownWord.size() == 1) return IsAsciiPunctuation(static_cast<unsigned char>(shownWord[0]));
    // The few non-ASCII punctuation marks a text might show: ellipsis, dashes, quotes, inverted marks.
    static constexpr std::array<std::string_view, 11> OTHERS{"\u2026", "\u2013", "\u2014", "\u2018",
                                                             "\u2019", "\u201C", "\u201D", "\u00AB",
                                                             "\u00BB", "\u00A1", "\u00BF"};
    return std::find(OTHERS.begin(), OTHERS.end(), shownWord) != OTHERS.end();
}

std::vector<std::string> PhraseAligner::KaraokeWords(const std::vector<std::string>& shownWords) {
    std::vector<std::string> words;
    for (const auto& word : shownWords) {
        if (!IsPicture(word) && !IsStandalonePunctuation(word)) words.push_back(word);
    }
    return words;
}

bool PhraseAligner::Matches(const std::string& shownWord, const std::string& spokenToken) const {
    const std::string token = NormaliseSpokenToken(spokenToken);
    // Without this, a token of bare punctuation would equal the empty places in SYMBOLS.
    if (token.empty()) return false;
    const bool first = shownWord.find(ICON_1_CODE) != std::string::npos;
    const bool second = !first && shownWord.find(ICON_2_CODE) != std::string::npos;
    // Pictures are looked up by their lowered name, so a picture's key in the forms map has to be
    // lower case. An entry found there replaces the English rules entirely, for ordinary words
    // too.
    const std::string key = first ? firstIconName : second ? secondIconName : shownWord;
    if (forms && forms->count(key)) return SaysForm(key, token);
    if (first) return IsPlural(token, firstIconName);
    if (second) return IsPlural(token, secondIconName);
    for (const auto& symbol : SYMBOLS) {
        if (shownWord != symbol.shown) continue;
        return std::find(symbol.spoken.begin(), symbol.spoken.end(), token) != symbol.spoken.end();
    }
    return NormaliseSpokenToken(shownWord) == token;
}

AlignResult PhraseAligner::Align(const std::vector<std::string>& shownWords,
                                 const std::vector<SpokenToken>& spoken) const {
    AlignResult result;
    constexpr int EXTRA = -1;
    // owner[t]: the shown word spoken by token t, or EXTRA for a word the screen does not show.
    std::vector<int> owner(spoken.size(), EXTRA);
    // The first token not yet passed. It never moves back, which keeps the assignment in reading
    // order. For the shown words "and", "#ICON1#", "?" with apple as the picture, and the tokens
    // "and two apples what", the owners become 0, EXTRA, 1, 2.
    std::size_t next = 0;
    for (std::size_t i = 0; i < shownWords.size(); ++i) {
        const std::string& shown = shownWords[i];
        if (IsStandalonePunctuation(shown)) {
            // Spoken only when the very next token says it ("?" as "what"); "." is never spoken.
            if (next < spoken.size() && Matches(shown, spoken[next].text))
                owner[next++] = static_cast<int>(i);
            continue;
        }
        // Takes the earliest match; the tokens skipped on the way stay EXTRA. Running out of
        // tokens fails the whole phrase, with no words in the result.
        std::size_t found = next;
        while (found < spoken.size() && !Matches(shown, spoken[found].text)) ++found;
        if (found == spoken.size()) {
            result.error = "shown word '" + shown + "' has no spoken counterpart";
            return result;
        }
        owner[found] = static_cast<int>(i);
        next = found + 1;
    }

    // A spoken word without a shown counterpart belongs with the matched word before it (or, at the
    // start, the one after it).
    int last = EXTRA;
    // Owners EXTRA, 0, EXTRA, 1 become EXTRA, 0, 0, 1 here, and the backward pass then turns the
    // leading one into 0. If no token was matched, all stay EXTRA and time nothing.
    for (int& o : owner) {
        if (o == EXTRA)
            o = last;
        else
            last = o;
    }
    last = EXTRA;
    for (auto it = owner.rbegin(); it != owner.rend(); ++it) {
        if (*it == EXTRA)
            *it = last;
        else
            last = *it;
    }

    // Karaoke word index per shown word; punctuation is coloured with the karaoke word after it (the
    // one before it when it ends the phrase), pictures not at all.
    const auto karaoke = KaraokeWords(shownWords);
    std::vector<int> target(shownWords.size(), EXTRA);
    int count = 0;
    for (std::size_t i = 0; i < shownWords.size(); ++i) {
        // This is the same test KaraokeWords filters by, so the running count stays in step with
        // its entries and each target is a valid index into them.
        if (!IsPicture(shownWords[i]) && !IsStandalonePunctuation(shownWords[i])) target[i] = count++;
    }
    for (std::size_t i = 0; i < shownWords.size(); ++i) {
        if (!IsStandalonePunctuation(shownWords[i])) continue;
        // For "yes", ",", "and" the comma takes the target of "and". A picture ends the search in
        // either direction, so punctuation shut in by pictures keeps EXTRA and its token is not
        // timed.
        for (std::size_t j = i + 1; j < shownWords.size() && target[i] == EXTRA; ++j) {
            if (IsPicture(shownWords[j])) break;
            if (!IsStandalonePunctuation(shownWords[j])) target[i] = target[j];
        }
        for (std::size_t j = i; j-- > 0 && target[i] == EXTRA;) {
            if (IsPicture(shownWords[j])) break;
            if (!IsStandalonePunctuation(shownWords[j])) target[i] = target[j];
        }
    }

    result.words.resize(karaoke.size());
    std::vector<bool> timed(karaoke.size(), false);
    for (std::size_t k = 0; k < karaoke.size(); ++k) result.words[k].content = karaoke[k];
    for (std::size_t t = 0; t < spoken.size(); ++t) {
        if (owner[t] == EXTRA) continue;
        const int k = target[static_cast<std::size_t>(owner[t])];
        if (k == EXTRA) continue;
        TimedWord& word = result.words[static_cast<std::size_t>(k)];
        // The first token sets the span outright; taking the minimum with the default start of 0.0
        // would pull the word to the beginning of the clip.
        if (!timed[static_cast<std::size_t>(k)]) {
            word.start = spoken[t].start;
            word.end = spoken[t].end;
            timed[static_cast<std::size_t>(k)] = true;
        } else {
            word.start = std::min(word.start, spoken[t].start);
            word.end = std::max(word.end, spoken[t].end);
        }
    }

    // Contiguous spans: a word stays current until the next one begins, so no frame falls between two.
    constexpr double MIN_SPAN = 0.02;
    // Runs front to back because each start depends on the previous word's final end. Spans 0.10
    // to 0.30 and 0.45 to 0.45 become 0.10 to 0.45 and 0.45 to 0.47, the last end coming from
    // MIN_SPAN.
    for (std::size_t k = 0; k < result.words.size(); ++k) {
        TimedWord& word = result.words[k];
        if (k > 0) word.start = std::max(word.start, result.words[k - 1].end);
        if (k + 1 < result.words.size()) word.end = std::max(word.end, result.words[k + 1].start);
        word.end = std::max(word.end, word.start + MIN_SPAN);
    }
    result.ok = true;
    return result;
}

}  // namespace ss
