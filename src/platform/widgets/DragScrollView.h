#pragma once
// Drag-to-scroll handling for a touchable node that does not lie inside the scroll view it should
// move (a page background beside a list): presses and drags on its node go to `scrollView`.
// Touchable nodes inside a scroll view need none: the camera passes their drags up to it.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/widgets/ITouchHandler.h"

namespace ss {

class ScrollView;

class DragScrollView : public Component, public ITouchHandler {
    SS_COMPONENT(DragScrollView)

    Handle<ScrollView> scrollView;

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
};

}  // namespace ss
