#pragma once
// The toolkit pointer reporter: its area is the clipping rectangle of the panel on its node or above
// it, for drag-and-drop areas. Under a pixel-true root with the panel directly below it, the rectangle
// is placed by the panel's local position around the screen's centre; under any other layout its
// corners go through the panel's transform and the root to the screen.

#include "animation/PointerManipulationReporterBase.h"
#include "platform/core/Handle.h"

namespace ss {

class Panel;
class Transform;

class PointerManipulationReporter : public PointerManipulationReporterBase {
    SS_COMPONENT(PointerManipulationReporter)

    /// Strictly inside the panel's clip rectangle, in screen pixels with y counted up from the bottom.
    bool IsPointInner(Vec3 point) const override;

  protected:
    void Start() override;

  private:
    Handle<Panel> _panel;
};

}  // namespace ss
