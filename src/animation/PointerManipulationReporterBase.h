#pragma once
// Turns each frame's touches and mouse into one list of pointer records inside an area and raises
// Manipulated with it; after the last pointer has gone it raises Manipulated once more with an empty
// list. Touches take precedence: the mouse is looked at only when no touch lies inside the area.

#include <vector>

#include "animation/Pointer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

class PointerManipulationReporterBase;

/// Receives the reporter and the frame's pointers.
using ManipulatedEventHandler = Event<PointerManipulationReporterBase&, const std::vector<Pointer>&>;

class PointerManipulationReporterBase : public Component {
    SS_COMPONENT(PointerManipulationReporterBase)

    ManipulatedEventHandler Manipulated;

    /// Whether a screen point (pixels from the bottom-left corner, y up, as a Pointer holds it) belongs
    /// to the area.
    virtual bool IsPointInner(Vec3 point) const = 0;
    /// This frame's records; the touch list, or the mouse list when no touch is inside.
    std::vector<Pointer> CollectPointers();

  protected:
    virtual void OnManipulated(const std::vector<Pointer>& pointers);
    void OnEnable() override;
    void Update() override;

  private:
    std::vector<Pointer> TouchPointers() const;
    std::vector<Pointer> MousePointers();

    bool _wasLMBDown = false;
    Vec3 _lastMousePosition;
    bool _pointsCountEqualZero = true;
};

}  // namespace ss
