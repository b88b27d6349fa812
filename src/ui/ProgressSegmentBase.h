#pragma once
// A segment of a progress bar between two neighbouring stars, filled to its share of the progress.

#include <functional>

#include "platform/core/Component.h"

namespace ss {

class ProgressSegmentBase : public Component {
    SS_COMPONENT(ProgressSegmentBase)

    /// The segment's index: the number of steps before it.
    float CountMarketStarsBefore = 0;

    virtual void SetEmpty() = 0;
    /// Fills the segment to `progress` (in steps, 0 .. ItemsCount); `callback` runs when the fill ends.
    virtual void FillProgress(float progress, std::function<void()> callback, bool animate = true) = 0;
    virtual void SetWidth(int width) = 0;
};

}  // namespace ss
