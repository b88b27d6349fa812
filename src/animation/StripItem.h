#pragma once
// The toolkit's strip item: as wide as its collider box, told of presses and drags by the widget camera.

#include "animation/StripItemBase.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class StripItem : public StripItemBase, public ITouchHandler {
    SS_COMPONENT(StripItem)

    /// The x size of the node's collider box (0 without one).
    float Width() const override;

    void OnDrag(Vec2 delta) override { StripItemBase::OnDrag(delta); }
    void OnPress(bool pressed) override { StripItemBase::OnPress(pressed); }
};

}  // namespace ss
