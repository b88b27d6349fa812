/*
 * Works out the application's language from two reflected settings, a switch to follow the device
 * and a language name. Nothing is cached, so a change to either setting shows in the next query.
 */
#include "ui/AppLocalizer.h"

#include "platform/core/Node.h"
#include "platform/reflect/Reflection.h"
#include "shell/EntryPointBase.h"

namespace ss {

AppLocalizer::AppLocalizer() = default;

void AppLocalizer::RegisterType() {
    // `CurrentLanguage` has no storage of its own: each read computes it from the two members
    // registered before it.
    Reflection::Register<AppLocalizer>("AppLocalizer")
        .Member<bool>("SystemLanguage", &AppLocalizer::SystemLanguage)
        .Member<std::string>("SelectedLanguage", &AppLocalizer::SelectedLanguage)
        .Field<std::string>(
            "CurrentLanguage",
            [](const AppLocalizer& a) {
                return std::string(platform_language::Name(a.GetCurrentLanguage()));
            },
            nullptr);
}

PlatformLanguage AppLocalizer::GetCurrentLanguage() const {
    if (SystemLanguage) return platform_language::DeviceLanguage();
    return platform_language::FromName(SelectedLanguage).value_or(PlatformLanguage::Unknown);
}

bool AppLocalizer::IsDefaultValues() const {
    if (SystemLanguage) return false;
    return SelectedLanguage == DefaultLocalizationName;
}

// Null in two cases: no current entry, or an entry whose node lacks this component.
AppLocalizer* AppLocalizer::OfEntry() {
    EntryPointBase* entry = EntryPointBase::Current.Get();
    return entry ? entry->GetNode().GetComponent<AppLocalizer>() : nullptr;
}

}  // namespace ss
