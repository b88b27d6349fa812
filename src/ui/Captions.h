#pragma once
// The texts the game and the framework show, per language: the resource "Languages/<code>/Captions", a
// JSON object of English text to translation, made at build time from the language's PO file. A counted
// text is keyed by its English singular and holds one text per plural category ("one", "few", "many",
// "other"), with "{0}" for the number; English's own file holds only those.
//
// Every caption is marked where it is defined, with Tr or TrCounted, so that the translators' template
// can be extracted from the sources. A text shown the same in every language (a name, a number) is
// marked with Captions::Same on its label instead. A language without a text for a key shows the
// English one and says so in the log, once per key.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/Translatable.h"

namespace ss {

class Label;

/// On the node of a text that is shown the same in every language: the caption checks pass it over.
class SameInEveryLanguage : public Component {
    SS_COMPONENT(SameInEveryLanguage)
};

class Captions {
  public:
    static constexpr std::string_view FallbackCode = "en";

    /// The text of `key` in language `code`; the key itself (and an error in the log, once) when a
    /// language other than English has none.
    static std::string Text(std::string_view code, std::string_view key);
    /// The counted text of `key` (a TrCounted singular) for `n`, with "{0}" replaced by the number: the
    /// form of the number's plural category in the language, else its "other" form, else English's.
    static std::string Counted(std::string_view code, std::string_view key, long long n);
    /// Whether language `code` has its own text for `key`.
    static bool Has(std::string_view code, std::string_view key);
    /// Whether `text` is one of language `code`'s own texts (a translation, or a form of a counted one).
    static bool IsOwnText(std::string_view code, std::string_view text);
    /// Replaces "{0}", "{1}", ... with the arguments.
    static std::string Format(std::string text, std::initializer_list<std::string_view> arguments);

    /// Gives `target` (a component with a "text" field: a label, a canvas text) a lockalizer of the
    /// caption `english`: English as the default, and the translation of every platform language whose
    /// captions have one, written whenever the node is enabled and when the language changes. The
    /// language comes from the application entry's AppLocalizer.
    static void Localize(Component& target, const std::string& english);
    /// Localize with the label's current text as the English caption.
    static Label& Localize(Label& label);
    /// Marks `target`'s text as shown the same in every language (see SameInEveryLanguage).
    template <class T>
    static T& Same(T& target) {
        if (!target.GetNode().template GetComponent<SameInEveryLanguage>())
            target.GetNode().template AddComponent<SameInEveryLanguage>();
        return target;
    }

    /// The keys language `code` lacks that were asked for since the last Reset, in the order asked.
    static std::vector<std::string> Missing(std::string_view code);
    /// Forgets the files read and the keys reported missing (tests, a new resources folder).
    static void Reset();
};

}  // namespace ss
