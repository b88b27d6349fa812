#pragma once
// What a component implements to hear touches on the collider of its node. The widget camera calls these
// on every enabled component of the node that implements the interface. Mouse and touch are alike (the
// mouse is pointer Input::MouseId). Deltas are in screen pixels, y down (as the pointer events).

#include "platform/core/Math.h"

namespace ss {

class ITouchHandler {
  public:
    virtual ~ITouchHandler() = default;
    /// True when a touch goes down on the node, false when that touch lifts (wherever it is then).
    virtual void OnPress(bool /*pressed*/) {}
    /// The touch lifted over the node it went down on, without having been dragged far.
    virtual void OnClick() {}
    /// The pressed touch moved; `delta` in screen pixels since the previous event.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// The pressed touch left the node it went down on / came back over it.
    virtual void OnDragOut() {}
    virtual void OnDragOver() {}
    /// The mouse (not pressed) entered or left the node.
    virtual void OnHover(bool /*over*/) {}
    /// The node became the selected one (a touch went down on it) or stopped being it.
    virtual void OnSelect(bool /*selected*/) {}
};

}  // namespace ss
