/*
 * Fills the shared slots before the inherited Awake, which counts the launch through Options and
 * hands Options on to NotificationBase.
 */
#include "wiring/Application.h"

#include "tasks/OptionsProvider.h"
#include "tasks/PlayerInfo.h"

namespace ss::shell {

void Application::Awake() {
    Current = Handle<EntryPointBase>(*this);
    playerInfo = &PlayerInfo::Instance();
    playerInfo->SetShortName(ShortName);
    playerInfo->SetBuildName(BuildName);
    playerInfo->SetShowExternalLinks(ShowExternalLinks);
    Options = &OptionsProvider::Instance();
    ApplicationBase::Awake();
}

}  // namespace ss::shell
