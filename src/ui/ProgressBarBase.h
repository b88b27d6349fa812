#pragma once
// A horizontal progress bar: ItemsCount + 1 stars joined by ItemsCount segments. Filling it to a
// fraction marks the stars reached (newly reached ones animate when their segment's fill ends) and
// grows each segment to its share. The base holds the model and the fill; a toolkit version lays the
// row out.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"
#include "ui/ProgressBarLayout.h"
#include "ui/ProgressItemBase.h"
#include "ui/ProgressSegmentBase.h"

namespace ss {

class ObjectTemplate;

class ProgressBarBase : public Component {
    SS_COMPONENT(ProgressBarBase)

    /// Number of steps; at least 1.
    int ItemsCount = 5;
    /// Gap between neighbouring stars, as a fraction of a star's width.
    float XItemOffset = 0.4f;
    /// Half the segment length, as a fraction of the first star's width.
    float XItemPadding = 0.32f;
    /// Distance of the bar from its screen edge, as a fraction of the screen height.
    float YScreenOffset = 0.02f;
    ProgressBarLayout Layout = ProgressBarLayout::TopOfScreen;
    /// Not owned: they outlive the bar.
    const ObjectTemplate* ProgressItemTemplate = nullptr;
    const ObjectTemplate* ProgressSegmentTemplate = nullptr;
    std::vector<Handle<ProgressItemBase>> ProgressItems;
    std::vector<Handle<ProgressSegmentBase>> ProgressSegments;
    /// Index of the last star marked by the previous fill.
    std::uint16_t ItemsAlreadyMarked = 0;
    /// Parent of every star and segment.
    Handle<Node> Root;

    virtual void LayoutItems() = 0;
    virtual void LayoutProgressBar() = 0;
    virtual void InitProgressSegment(ProgressSegmentBase&) {}
    virtual void InitProgressItem(ProgressItemBase&) {}
    /// Builds the bar from scratch: every star empty but the first.
    virtual void DrawProgressItems();
    virtual void InitItems();
    /// Removes every child of Root.
    virtual void DestroyProgress();
    /// Fills to `progress`, a fraction 0..1 of the whole bar.
    virtual void FillProgress(float progress, bool animateNewItems = true);
    /// FillProgress(markedItems / ItemsCount).
    virtual void FillProgress(int markedItems, bool animateNewItems = true);
};

}  // namespace ss
