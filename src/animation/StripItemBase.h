#pragma once
// One item of a strip: reports its presses and drags to the strip's manager.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace ss {

class StripItemBase : public Component {
  public:
    /// The item's width in the row's local units.
    virtual float Width() const = 0;

    /// Raised with the item and the drag since the last report (toolkit drag units, z = 0).
    Event<StripItemBase&, Vec3> DragEvent;
    /// Raised with the item and whether the press went down (true) or lifted.
    Event<StripItemBase&, bool> PressEvent;

    /// The toolkit's drag delta; reported with z = 0.
    virtual void OnDrag(Vec2 delta) { OnDragEvent({delta.x, delta.y, 0}); }
    virtual void OnPress(bool isDown) { OnPressEvent(isDown); }

  protected:
    virtual void OnDragEvent(Vec3 deltaPosition) { DragEvent.Invoke(*this, deltaPosition); }
    virtual void OnPressEvent(bool isDown) { PressEvent.Invoke(*this, isDown); }
};

}  // namespace ss
