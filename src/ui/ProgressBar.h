#pragma once
// The widget-toolkit progress bar: the row of stars centred on the bar's node, the segments under the
// stars' edges, the bar's line pinned YScreenOffset of the screen height from its edge. Not the game's
// star row (game/Progressbar.h) nor the engine's fill bar (platform/widgets/ProgressBarWidget.h).

#include "ui/ProgressBarBase.h"

namespace ss {

class ProgressBar : public ProgressBarBase {
    SS_COMPONENT(ProgressBar)

    /// Draw depth base: segments d − 2 (empty) and d − 1 (filled), stars d (empty) and d + 3 (filled).
    int ItemDepth = 36;

    void DrawProgressItems() override;
    void LayoutItems() override;
    void LayoutProgressBar() override;
    void InitProgressSegment(ProgressSegmentBase& segment) override;
    void InitProgressItem(ProgressItemBase& item) override;
};

}  // namespace ss
