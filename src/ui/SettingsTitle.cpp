/*
 * Puts the caption into the first label below the row when it starts; Label has to be set by then,
 * as it is read only once.
 */
#include "ui/SettingsTitle.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/widgets/Label.h"
#include "ui/Captions.h"

namespace ss {

void SettingsTitle::Start() {
    ss::Label* label = GetNode().GetComponentInChildren<ss::Label>(true);
    if (!label) {
        Log::Error("SettingsTitle '" + GetNode().Name() + "': can not find its Label");
        return;
    }
    _uiLabel = Handle<ss::Label>(*label);
    label->SetText(Label);
    Captions::Localize(*label, Label);
}

}  // namespace ss
