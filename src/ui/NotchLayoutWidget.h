#pragma once
// Moves a widget sideways out of the display cut-out: when its screen rectangle leaves the safe area, it
// is shifted horizontally by the overlap plus `Offset` screen pixels, converted to its local units.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Widget;
class WidgetRoot;

class NotchLayoutWidget : public Component {
    SS_COMPONENT(NotchLayoutWidget)

    /// The widget scene's root that maps world points to screen pixels; the scene's first when unset.
    Handle<WidgetRoot> MainCamera;
    Handle<ss::Widget> Widget;
    /// Extra distance from the cut-out, in screen pixels.
    float Offset = 0;

    void UpdatePosition();

  protected:
    void Start() override { UpdatePosition(); }
};

}  // namespace ss
