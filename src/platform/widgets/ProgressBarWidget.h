#pragma once
// A bar filled to `Value` (0..1): the foreground widget's width is that fraction of `fullSize`
// (captured from the foreground when left at 0), growing from its left edge. The engine's plain fill bar;
// the star bars of the UI components and of the game are ui/ProgressBar.h and game/Progressbar.h.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace ss {

class Widget;

class ProgressBarWidget : public Component {
    SS_COMPONENT(ProgressBarWidget)
    ProgressBarWidget();

    Handle<Widget> foreground;
    /// Full width of the foreground in its local units; 0: taken from the foreground at the first use.
    float fullSize = 0;
    /// 0: continuous; otherwise the value snaps to this many steps.
    int numberOfSteps = 0;
    Event<float> onChange;

    float Value() const { return value; }
    void SetValue(float v);

  protected:
    void Awake() override;
    virtual void ShowValue();

  private:
    float value = 1;
};

}  // namespace ss
