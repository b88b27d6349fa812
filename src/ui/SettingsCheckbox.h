#pragma once
// A settings row with an on/off toggle and its caption.

#include <string>

#include "platform/core/Handle.h"
#include "ui/SettingsControlBase.h"

namespace ss {

class BoxCollider;
class Label;
class Toggle;

class SettingsCheckbox : public SettingsControlBase<bool> {
    SS_COMPONENT(SettingsCheckbox)

    /// The caption, shown by the first label under the toggle.
    std::string Label;

  protected:
    void Start() override;

  private:
    void OnToggle(bool state);
    Handle<ss::Label> _uiLabel;
    Handle<BoxCollider> _boxCollider;
    Handle<Toggle> _toggle;
};

}  // namespace ss
