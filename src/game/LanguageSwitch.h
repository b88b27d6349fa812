#pragma once
// Switches the game's language: the task database and voice (from the next task on, with the player's
// progress untouched, since every language has the same task ids per form), and the captions, whose
// lockalizers write the new language's text at once where they are showing and on every later opening.

#include <string>
#include <string_view>

#include "tasks/ContentLanguage.h"

namespace ss {

class AppLocalizer;

class LanguageSwitch {
  public:
    /// The language a run starts in: `commandLine` (a code or "system"), else the parent's stored choice,
    /// else the device's. A command-line choice holds for this run only and is never stored. False (nothing
    /// changes) when `commandLine` names a language that is not installed.
    static bool Start(std::string_view commandLine);

    /// Switches to the installed language `code` and stores it as the parent's choice; "system" follows
    /// the device again and forgets the stored choice. False (nothing changes) for anything else.
    static bool Choose(std::string_view code);

    /// The stored choice: a code, or "system" while following the device.
    static std::string Chosen();

    /// Lists the installed languages on `localizer` and points it at the current content language.
    static void Configure(AppLocalizer& localizer);

    /// Points the entry's AppLocalizer at the current content language and rewrites the captions of
    /// every active lockalizer.
    static void ApplyToScene();
};

}  // namespace ss
