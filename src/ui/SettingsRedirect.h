#pragma once
// A settings row that opens another page when tapped: its caption and a navigate-to button made
// before its first frame.

#include <string>

#include "platform/core/Handle.h"
#include "ui/SettingsControlBase.h"

namespace ss {

class BoxCollider;
class Label;
class Node;

class SettingsRedirect : public SettingsControl {
    SS_COMPONENT(SettingsRedirect)

    std::string Label;
    /// The page to open (its node holds a page component).
    Handle<Node> TargetPanel;

  protected:
    void Start() override;

  private:
    Handle<ss::Label> _uiLabel;
    Handle<BoxCollider> _boxCollider;
};

}  // namespace ss
