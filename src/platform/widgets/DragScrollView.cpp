/*
 * Passes touches on this node to the scroll view it names, dropping them while that view is gone
 * or inactive.
 */
#include "platform/widgets/DragScrollView.h"

#include "platform/widgets/ScrollView.h"

namespace ss {

void DragScrollView::OnPress(bool pressed) {
    if (ScrollView* s = scrollView.Get(); s && s->IsActiveAndEnabled()) s->OnPress(pressed);
}

void DragScrollView::OnDrag(Vec2 delta) {
    if (ScrollView* s = scrollView.Get(); s && s->IsActiveAndEnabled()) s->OnDrag(delta);
}

}  // namespace ss
