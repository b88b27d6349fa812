#pragma once
// A settings row with one simple button: the page owner sets the caption on `Label` and listens to the
// button's Click. Both are set on the template.

#include "platform/core/Handle.h"
#include "ui/SettingsControlBase.h"

namespace ss {

class Label;
class UIButtonSimple;

class SettingsButtonSimple : public SettingsControl {
    SS_COMPONENT(SettingsButtonSimple)

    Handle<ss::Label> Label;
    Handle<UIButtonSimple> UiButtonSimple;
};

}  // namespace ss
