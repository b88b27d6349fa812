#pragma once
// A settings row that only shows a caption (a heading over the rows that follow).

#include <string>

#include "platform/core/Handle.h"
#include "ui/SettingsControlBase.h"

namespace ss {

class Label;

class SettingsTitle : public SettingsControl {
    SS_COMPONENT(SettingsTitle)

    std::string Label;

  protected:
    void Start() override;

  private:
    Handle<ss::Label> _uiLabel;
};

}  // namespace ss
