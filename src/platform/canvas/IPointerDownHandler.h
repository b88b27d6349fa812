#pragma once

#include "platform/canvas/PointerEventData.h"

namespace ss {

/// A component that the event system tells when a pointer goes down on it and when that pointer comes
/// up again (wherever it is then).
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace ss
