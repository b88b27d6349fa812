#pragma once
// The texts the game and the framework show, per language: the resource "Languages/<code>/Captions", a
// JSON object of key to text. A counted text is an object of plural forms ("one", "few", "many",
// "other") whose texts hold "{0}" for the number. A key a language lacks falls back to English, and
// then to the key itself.

#include <string>
#include <string_view>

namespace ss {

class Label;

class Captions {
  public:
    static constexpr std::string_view FallbackCode = "en";

    /// The text of `key` in language `code`.
    static std::string Text(std::string_view code, std::string_view key);
    /// The counted text of `key` for `n`, with "{0}" replaced by the number: the language's plural form
    /// for `n`, else its "other" form.
    static std::string Counted(std::string_view code, std::string_view key, long long n);
    /// Whether language `code` has its own text for `key`.
    static bool Has(std::string_view code, std::string_view key);
    /// Replaces "{0}", "{1}", ... with the arguments.
    static std::string Format(std::string text, std::initializer_list<std::string_view> arguments);

    /// Gives `label` a lockalizer of its text: its current (English) text as the default, and the
    /// translation of every platform language whose captions have one, written whenever the label's node
    /// is enabled. The language comes from the application entry's AppLocalizer.
    static Label& Localize(Label& label);

    /// Forgets the files read (tests, a new resources folder).
    static void Reset();
};

}  // namespace ss
