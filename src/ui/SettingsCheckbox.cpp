/*
 * Connects the stored setting to a toggle and a label found among the node's children. The
 * starting value and caption must be in place before Start, which reads them once.
 */
#include "ui/SettingsCheckbox.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/Captions.h"

namespace ss {

void SettingsCheckbox::Start() {
    Toggle* toggle = GetNode().GetComponentInChildren<Toggle>(true);
    if (!toggle) {
        Log::Error("SettingsCheckbox '" + GetNode().Name() + "': can not find its Toggle");
        return;
    }
    _toggle = Handle<Toggle>(*toggle);
    // The toggle gets its value before the listener is added, so the starting value is not
    // reported as a user's change.
    toggle->Set(Value(), false);
    toggle->onChange.Add(this, &SettingsCheckbox::OnToggle);
    if (BoxCollider* box = toggle->GetNode().GetComponent<BoxCollider>())
        _boxCollider = Handle<BoxCollider>(*box);
    else
        Log::Error("SettingsCheckbox '" + GetNode().Name() + "': its Toggle has no BoxCollider");
    ss::Label* label = toggle->GetNode().GetComponentInChildren<ss::Label>(true);
    // A missing label costs only the caption: the toggle is already wired and works.
    if (!label) {
        Log::Error("SettingsCheckbox '" + GetNode().Name() + "': can not find its Label");
        return;
    }
    _uiLabel = Handle<ss::Label>(*label);
    label->SetText(Label);
    Captions::Localize(*label, Label);
}

void SettingsCheckbox::OnToggle(bool state) {
    // SetValue stores before it notifies, so a listener that reads Value sees the new state.
    SetValue(state);
}

}  // namespace ss
