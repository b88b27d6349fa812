#pragma once
// A control button that reports a problem form or game state when tapped (the exit button carries `none`).

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/widgets/ITouchHandler.h"
#include "tasks/Activities.h"

namespace ss {

class ActivityButton : public Component, public ITouchHandler {
    SS_COMPONENT(ActivityButton)
    ActivityButton();

    /// Set when the scene is built.
    Activities key = Activities::none;
    Event<Activities> Clicked;

    /// The tap: raises `Clicked` with `key`.
    void OnClick() override;
};

}  // namespace ss
