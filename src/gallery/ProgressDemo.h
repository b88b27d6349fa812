#pragma once
// Drives the gallery's progress bar page.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ss {

class Label;
class ProgressBar;

/// Fills a progress bar one step every `stepSeconds`, then empties it and starts again.
class ProgressDemo : public Component {
    SS_COMPONENT(ProgressDemo)

    Handle<ProgressBar> bar;
    Handle<Label> status;
    float stepSeconds = 1.2f;
    /// The steps filled now (0 .. the bar's ItemsCount).
    int Step() const { return step; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Show();
    int step = 0;
    float elapsed = 0;
};

}  // namespace ss
