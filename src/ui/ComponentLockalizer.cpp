/*
 * Chooses a value for the current language and writes it by reflection into a named field of
 * another component. Enabling the component runs Init, which finds the language source, picks with
 * GetObject and writes with SetObject; nothing here watches for a later language change.
 */
#include "ui/ComponentLockalizer.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace ss {

void ComponentLockalizer::Init() {
    // The entry's localizer is kept once found; if there is none, the next enabling looks again.
    if (!AppLocalizer) AppLocalizer = ss::AppLocalizer::OfEntry();
    if (!TargetComponent || TargetField.empty()) {
        Log::Error("ComponentLockalizer: set the target component and the target field of '" +
                   GetNode().Name() + "'");
        return;
    }
    SetObject(GetObject());
}

const SerializableValue& ComponentLockalizer::GetObject() const {
    const ss::AppLocalizer* localizer = AppLocalizer.Get();
    if (!localizer || localizer->IsDefaultValues()) return DefaultValue;
    const PlatformLanguage lang = localizer->GetCurrentLanguage();
    const auto found = std::find(LanguageObjectPair.begin(), LanguageObjectPair.end(), lang);
    if (found == LanguageObjectPair.end()) return DefaultValue;
    const auto at = static_cast<std::size_t>(found - LanguageObjectPair.begin());
    // The lists may differ in length: a language without a value at its position gets the default.
    return at < LocalizationValues.size() ? LocalizationValues[at] : DefaultValue;
}

void ComponentLockalizer::SetObject(const SerializableValue& value) {
    Component* target = TargetComponent.Get();
    if (!target) return;
    if (!Reflection::Set(*target, TargetField, value.Value()))
        Log::Error("ComponentLockalizer: '" + target->ToString() + "' has no field '" + TargetField +
                   "' that takes this value");
}

void ComponentLockalizer::SetValue(PlatformLanguage language, SerializableValue value) {
    const auto found = std::find(LanguageObjectPair.begin(), LanguageObjectPair.end(), language);
    if (found != LanguageObjectPair.end()) {
        const auto at = static_cast<std::size_t>(found - LanguageObjectPair.begin());
        if (at < LocalizationValues.size()) {
            LocalizationValues[at] = std::move(value);
            return;
        }
    }
    LanguageObjectPair.push_back(language);
    // Pads or trims the values so the new one lands at its language's index: with 3 languages and
    // 1 value, a fourth language's value goes to index 3.
    LocalizationValues.resize(LanguageObjectPair.size() - 1);
    LocalizationValues.push_back(std::move(value));
}

}  // namespace ss
