/*
 * At its start the row shows its caption and gets the button component that carries the target
 * page, so Label and TargetPanel have to be set before then.
 */
#include "ui/SettingsRedirect.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "shell/UIButtonNavigateTo.h"
#include "ui/Captions.h"

namespace ss {

void SettingsRedirect::Start() {
    if (ss::Label* label = GetNode().GetComponentInChildren<ss::Label>(true)) {
        _uiLabel = Handle<ss::Label>(*label);
        label->SetText(Label);
        Captions::Localize(*label, Label);
    } else {
        Log::Error("SettingsRedirect '" + GetNode().Name() + "': can not find its Label");
    }
    if (BoxCollider* box = GetNode().GetComponent<BoxCollider>()) _boxCollider = Handle<BoxCollider>(*box);
    // Added even when no label was found, so the row can still be tapped.
    UIButtonNavigateTo& button = GetNode().AddComponent<UIButtonNavigateTo>();
    if (TargetPanel) button.TargetPanel = TargetPanel;
}

}  // namespace ss
