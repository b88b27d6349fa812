#pragma once
// A progress bar whose value follows the touch along its collider (horizontal, left = 0, right = 1);
// an optional thumb node is moved to the value's point.

#include "platform/widgets/ITouchHandler.h"
#include "platform/widgets/ProgressBarWidget.h"

namespace ss {

class Slider : public ProgressBarWidget, public ITouchHandler {
    SS_COMPONENT(Slider)
    Handle<Node> thumb;

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

  protected:
    void ShowValue() override;

  private:
    void FollowTouch();
};

}  // namespace ss
