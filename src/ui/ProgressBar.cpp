/*
 * Lays out the star row in the bar node's local units and pins that node to the top or bottom of
 * the screen. Star positions are worked out first, because each segment is centred between two of
 * them. The Init methods set only draw depths, and they need templates that carry the concrete
 * star and segment classes.
 */
#include "ui/ProgressBar.h"

#include "platform/core/Assert.h"
#include "platform/core/Screen.h"
#include "platform/widgets/SpriteWidget.h"
#include "platform/widgets/WidgetRoot.h"
#include "ui/ProgressSegment.h"
#include "ui/ProgressStar.h"

namespace ss {

void ProgressBar::DrawProgressItems() {
    // Root has to be set before the base builds the items under it. DestroyProgress empties Root,
    // so other children of this node would go too.
    Root = Handle<Node>(GetNode());
    ProgressBarBase::DrawProgressItems();
}

void ProgressBar::LayoutItems() {
    if (ProgressItems.empty() || !ProgressItems[0]) return;
    const ProgressItemBase& first = *ProgressItems[0];
    const float w0 = static_cast<float>(first.GetWidth());
    const float h0 = static_cast<float>(first.GetHeight());
    // The row is shifted half a star inwards from the bar's line, down at the top and up at the
    // bottom.
    const float y = Layout == ProgressBarLayout::TopOfScreen ? -0.5f * h0 : 0.5f * h0;
    // ItemsCount steps separate the stars, and half of them lie left of the centre. With stars 60
    // wide, 5 steps and an offset of 0.4, a step is 84 and x runs from -210 to 210.
    float x = -0.5f * (XItemOffset + 1) * w0 * static_cast<float>(ItemsCount);
    std::vector<float> xs;
    for (const Handle<ProgressItemBase>& h : ProgressItems) {
        // Recorded even for an empty handle, so that xs keeps the same indices as ProgressItems.
        xs.push_back(x);
        if (!h) continue;
        h->GetNode().GetTransform().SetLocalPosition({x, y, 0});
        x += (XItemOffset + 1) * static_cast<float>(h->GetWidth());
    }
    // For stars 60 wide and a padding of 0.32 this is 38 after truncation. The gap is 24, so a
    // segment reaches 7 under each star.
    const int length = static_cast<int>(2 * XItemPadding * w0);
    for (std::size_t i = 0; i < ProgressSegments.size() && i + 1 < xs.size(); ++i) {
        ProgressSegmentBase* segment = ProgressSegments[i].Get();
        if (!segment) continue;
        segment->GetNode().GetTransform().SetLocalPosition({(xs[i] + xs[i + 1]) / 2, y, 0});
        segment->SetWidth(length);
    }
}

void ProgressBar::LayoutProgressBar() {
    const float height = static_cast<float>(Screen::Height());
    float screenY = 0;
    if (Layout == ProgressBarLayout::BottomOfScreen) screenY = YScreenOffset * height;
    // screenY is measured up from the bottom: at height 1000 and offset 0.02 it is 980 here, which
    // becomes 20 from the top below.
    if (Layout == ProgressBarLayout::TopOfScreen) screenY = height - YScreenOffset * height;
    const WidgetRoot* root = WidgetRoot::Of(GetNode());
    if (!root) return;
    // The root's screen points count y down from the top edge.
    const Vec3 world = root->ScreenToWorld({static_cast<float>(Screen::Width()) / 2, height - screenY});
    const Node* parent = GetNode().Parent();
    const Vec3 local = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
    // Only the height comes from the screen point; x stays 0, on the parent's origin.
    GetNode().GetTransform().SetLocalPosition({0, local.y, 0});
}

void ProgressBar::InitProgressSegment(ProgressSegmentBase& segment) {
    auto* s = dynamic_cast<ProgressSegment*>(&segment);
    SS_ASSERT(s != nullptr, "ProgressBar: the segment template must hold a ProgressSegment");
    if (!s) return;
    if (s->Unmarked) s->Unmarked->SetDepth(ItemDepth - 2);
    if (s->Marked) s->Marked->SetDepth(ItemDepth - 1);
}

void ProgressBar::InitProgressItem(ProgressItemBase& item) {
    auto* star = dynamic_cast<ProgressStar*>(&item);
    SS_ASSERT(star != nullptr, "ProgressBar: the star template must hold a ProgressStar");
    if (!star) return;
    if (star->Background) star->Background->SetDepth(ItemDepth);
    if (star->Foreground) star->Foreground->SetDepth(ItemDepth + 3);
}

}  // namespace ss
