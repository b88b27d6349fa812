/*
 * Resolves which installed language the game uses and pushes it to the scene. Start does so for
 * one run without storing anything, while Choose also writes the parent's choice. Both set
 * ContentLanguage's current value first and then call ApplyToScene, because Configure and the
 * lockalizers work from that value.
 */
#include "game/LanguageSwitch.h"

#include <vector>

#include "game/ParentsOptions.h"
#include "platform/app/PlatformLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "ui/AppLocalizer.h"
#include "ui/ComponentLockalizer.h"

namespace ss {
namespace {

// "system" passes without a lookup, since it stands for following the device and not for one
// language.
bool Installed(std::string_view code) {
    return code == ContentLanguage::SystemChoice || ContentLanguage::Find(code) != nullptr;
}

}  // namespace

bool LanguageSwitch::Start(std::string_view commandLine) {
    // Checked before anything is changed, so a refusal leaves the running language alone. No
    // command line at all is not an error: the choice then falls to the stored and device
    // languages.
    if (!commandLine.empty() && !Installed(commandLine)) return false;
    const std::string code = ContentLanguage::Choose(commandLine, ParentsOptions::Instance().Language(),
                                                     platform_language::DeviceLanguage());
    ContentLanguage::SetCurrent(code);
    ApplyToScene();
    return true;
}

bool LanguageSwitch::Choose(std::string_view code) {
    if (!Installed(code)) {
        Log::Error("LanguageSwitch: no content in language '" + std::string(code) + "'");
        return false;
    }
    const bool system = code == ContentLanguage::SystemChoice;
    // Must be stored before ApplyToScene runs, because Configure reads the stored choice back to
    // set SystemLanguage.
    ParentsOptions::Instance().SetLanguage(system ? "" : std::string(code));
    ContentLanguage::SetCurrent(ContentLanguage::Choose(code, "", platform_language::DeviceLanguage()));
    ApplyToScene();
    return true;
}

// A stored code whose language is not installed is reported as "system", so a caller gets either
// an installed code or "system".
std::string LanguageSwitch::Chosen() {
    const std::string stored = ParentsOptions::Instance().Language();
    return ContentLanguage::Find(stored) ? stored : std::string(ContentLanguage::SystemChoice);
}

void LanguageSwitch::Configure(AppLocalizer& localizer) {
    localizer.SupportedLanguages.clear();
    for (const LanguageInfo& info : ContentLanguage::Available())
        localizer.SupportedLanguages.push_back(info.language);
    // Captions follow the content: the device's language when that is what the content follows.
    const LanguageInfo* current = ContentLanguage::Find(ContentLanguage::Current());
    // Following the device is not enough: if the device's language has no content and another one
    // was picked, the two differ, this is false and SelectedLanguage names the language really in
    // use.
    localizer.SystemLanguage = ParentsOptions::Instance().Language().empty() && current &&
                               current->language == platform_language::DeviceLanguage();
    localizer.SelectedLanguage = current ? std::string(platform_language::Name(current->language))
                                         : AppLocalizer::DefaultLocalizationName;
}

void LanguageSwitch::ApplyToScene() {
    if (AppLocalizer* localizer = AppLocalizer::OfEntry()) Configure(*localizer);
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Handles are gathered before any Init runs, so a lockalizer that is destroyed or switched off
    // during the second loop is skipped instead of being reached through a stale pointer.
    std::vector<Handle<ComponentLockalizer>> lockalizers;
    for (ComponentLockalizer* l : engine->FindComponents<ComponentLockalizer>()) lockalizers.emplace_back(*l);
    for (const Handle<ComponentLockalizer>& l : lockalizers)
        if (ComponentLockalizer* live = l.Get(); live && live->IsActiveAndEnabled()) live->Init();
}

}  // namespace ss
