#pragma once
// The application's current language, on the application entry's node: the device's language, or one
// chosen by its name in the platform's list. "Default" as the chosen name selects every lockalizer's
// default value.

#include <string>
#include <vector>

#include "platform/app/PlatformLanguage.h"
#include "platform/core/Component.h"

namespace ss {

class AppLocalizer : public Component {
    SS_COMPONENT(AppLocalizer)

    AppLocalizer();

    static constexpr const char* DefaultLocalizationName = "Default";

    /// The languages the application declares.
    std::vector<PlatformLanguage> SupportedLanguages;
    /// Follow the device's language; when false, `SelectedLanguage` decides.
    bool SystemLanguage = true;
    /// A name of the platform's language list ("French"), or "Default".
    std::string SelectedLanguage = DefaultLocalizationName;

    /// The device's language while `SystemLanguage` is true, else the language named `SelectedLanguage`
    /// (Unknown when the list has no such name, "Default" included).
    PlatformLanguage GetCurrentLanguage() const;
    /// False while following the device; else whether `SelectedLanguage` is "Default".
    bool IsDefaultValues() const;

    /// The AppLocalizer on the application entry's node, or nullptr.
    static AppLocalizer* OfEntry();
};

}  // namespace ss
