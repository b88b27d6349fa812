#pragma once
// Captions in the game's current language. A caption's key is its English text, marked with Tr where it
// is defined (see ui/Captions); a language without a text for it shows the English one and logs so.

#include <string>
#include <string_view>

#include "ui/Captions.h"

namespace ss {

class Component;
class Label;

class Localized {
  public:
    /// The current content language's text for the English text `english`.
    static std::string Text(std::string_view english);
    /// The counted text (plural forms) of `english` (a TrCounted singular) for `n` in the current language.
    static std::string Counted(std::string_view english, long long n);
    /// Gives `label` a lockalizer of its text (Captions::Localize) and shows it in the current language.
    static Label& Caption(Label& label);
    /// The same for any component with a "text" field (a canvas text), captioned `english`.
    static void Caption(Component& target, const std::string& english);
};

}  // namespace ss
