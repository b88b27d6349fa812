#pragma once
// Maps the spoken words of a phrase back to the words shown on screen and times the words the karaoke
// colours.
//
// The karaoke colours the word labels of an equation one per change of the spoken word, and takes a
// stand-alone punctuation label together with the word after it. Pictures and numbers are not labels.
// So a phrase's timing words are its shown words minus pictures and minus one-character punctuation:
// one timed entry per coloured word change, in reading order.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ss {

/// A spoken token (a blank-separated word of the spoken text) with its time in the clip, in seconds.
struct SpokenToken {
    std::string text;
    double start = 0.0;
    double end = 0.0;
};

/// One entry of a karaoke timing file: a shown word and the span in which it is spoken, in seconds.
struct TimedWord {
    std::string content;
    double start = 0.0;
    double end = 0.0;
};

struct AlignResult {
    bool ok = false;
    std::string error;
    std::vector<TimedWord> words;
};

/// A language's spoken forms of what the screen shows as pictures and signs: picture name ("apple") or
/// sign ("+", "=", "?") to the words that may say it ("Apfel", "Äpfel"). Compared in lower case.
using SpokenForms = std::map<std::string, std::vector<std::string>>;

class PhraseAligner {
  public:
    /// The picture names of the task, which "#ICON1#" and "#ICON2#" are spoken as. Without `forms` (or
    /// for a name or sign it lacks) English's rules apply: the name, singular or plural, and the
    /// English words of the signs.
    PhraseAligner(std::string firstIconName, std::string secondIconName, const SpokenForms* forms = nullptr);

    /// Splits at single blanks; an empty text has no words.
    static std::vector<std::string> SplitWords(const std::string& text);
    static bool IsPicture(const std::string& shownWord);
    /// One code point of Unicode punctuation (".", "?", "," ...); maths symbols such as "+", "=" and
    /// "−" (U+2212) are not punctuation.
    static bool IsStandalonePunctuation(const std::string& shownWord);
    /// The shown words the karaoke colours one by one: pictures and stand-alone punctuation removed.
    static std::vector<std::string> KaraokeWords(const std::vector<std::string>& shownWords);

    /// True when `spokenToken` can be the spoken form of `shownWord`.
    bool Matches(const std::string& shownWord, const std::string& spokenToken) const;

    /// Assigns every spoken token to a shown word, in order, and returns the karaoke words with their
    /// spans. Each shown word other than punctuation needs a spoken counterpart; spoken words without a
    /// shown counterpart lengthen the word before them. The spans are contiguous and non-decreasing.
    AlignResult Align(const std::vector<std::string>& shownWords,
                      const std::vector<SpokenToken>& spoken) const;

  private:
    bool SaysForm(const std::string& key, const std::string& token) const;
    std::string firstIconName;
    std::string secondIconName;
    const SpokenForms* forms;
};

/// Lower case with leading and trailing punctuation removed: the form spoken tokens are compared in.
std::string NormaliseSpokenToken(const std::string& token);

}  // namespace ss
