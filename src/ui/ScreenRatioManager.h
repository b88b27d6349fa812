#pragma once
// Moves objects between their default positions (at `DefaultScreenRatio`) and their maximum positions
// (at `MaxScreenRatio` and wider), in proportion to the screen's aspect ratio.

#include <vector>

#include "platform/core/Component.h"
#include "ui/MoveRule.h"

namespace ss {

class ScreenRatioManager : public Component {
    SS_COMPONENT(ScreenRatioManager)

    float DefaultScreenRatio = 2.05f;
    float MaxScreenRatio = 2.165f;
    std::vector<MoveRule> MoveRules;

    void UpdatePositions();

  protected:
    void Awake() override;
};

}  // namespace ss
