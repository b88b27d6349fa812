/*
 * Polls the screen orientation on each update and sends the shared event when it differs from the
 * stored value, which Start fills without sending.
 */
#include "ui/OrientationManager.h"

#include <string>

#include "effects/EventSender.h"
#include "platform/core/Log.h"

namespace ss {

Event<ScreenOrientation> OrientationManager::orientationChangedEvent;

void OrientationManager::Update() {
    const ScreenOrientation now = Screen::Orientation();
    if (_debugMode) Log::Info("OrientationManager: orientation " + std::to_string(static_cast<int>(now)));
    if (now == _orientation) return;
    // Stored before sending, so listeners run with the change already recorded.
    _orientation = now;
    EventSender::SendEvent(orientationChangedEvent, now);
}

}  // namespace ss
