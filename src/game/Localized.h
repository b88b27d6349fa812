#pragma once
// Captions in the game's current language. A caption's key is its English text (see ui/Captions), so
// English needs no table and a text without a translation shows in English.

#include <string>
#include <string_view>

namespace ss {

class Label;

class Localized {
  public:
    /// The current content language's text for the English text `english`.
    static std::string Text(std::string_view english);
    /// The counted text (plural forms) of `english` for `n` in the current language.
    static std::string Counted(std::string_view english, long long n);
    /// Gives `label` a lockalizer of its text (Captions::Localize) and shows it in the current language.
    static Label& Caption(Label& label);
};

}  // namespace ss
