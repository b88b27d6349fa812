#pragma once

#include "platform/canvas/PointerEventData.h"

namespace ss {

/// A component that the event system tells about a click: the pointer went down and came up over the
/// same handler. Found on the hit node or its nearest ancestor that has one.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace ss
