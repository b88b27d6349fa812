#pragma once
// The toolkit pointer reporter: its area is the clipping rectangle of the panel on its node or above
// it, for drag-and-drop areas. The rectangle is mapped to screen pixels as for a pixel-true root
// centred on the screen (the panel's local units are pixels).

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
