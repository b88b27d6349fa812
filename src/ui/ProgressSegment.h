#pragma once
// A progress-bar segment: the full-length empty bar and the filled part growing from its left end,
// animated by a storyboard. A filled part of at most one unit is hidden: the segment looks empty.

#include "platform/core/Handle.h"
#include "ui/ProgressSegmentBase.h"

namespace ss {

class SpriteWidget;
class Storyboard;

class ProgressSegment : public ProgressSegmentBase {
    SS_COMPONENT(ProgressSegment)

    Handle<SpriteWidget> Unmarked;
    Handle<SpriteWidget> Marked;

    void SetEmpty() override;
    void FillProgress(float progress, std::function<void()> callback, bool animate = true) override;
    void SetWidth(int width) override;

    /// The filled part's width in local units.
    int MarkedWidth() const;

  protected:
    void Start() override;

  private:
    void SetMarkedWidth(float width);
    Handle<Storyboard> _storyboard;
};

}  // namespace ss
