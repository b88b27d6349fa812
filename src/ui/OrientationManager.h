#pragma once
// Raises `orientationChangedEvent` with the new screen orientation whenever it changes.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Screen.h"

namespace ss {

class OrientationManager : public Component {
    SS_COMPONENT(OrientationManager)

    static Event<ScreenOrientation> orientationChangedEvent;
    /// Log the orientation every frame.
    bool _debugMode = false;

  protected:
    void Start() override { _orientation = Screen::Orientation(); }
    void Update() override;

  private:
    ScreenOrientation _orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace ss
