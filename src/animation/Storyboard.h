#pragma once
// A component that advances its animations once per frame by the frame's scaled time and signals
// Completed when none of them runs any more. Added to a node by the code that animates.

#include <memory>
#include <vector>

#include "animation/SimpleAnimationBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ss {

class Storyboard : public Component {
    SS_COMPONENT(Storyboard)

    /// The animations, advanced in list order. Shared with whoever else keeps them.
    std::vector<std::shared_ptr<SimpleAnimationBase>> Children;
    bool IsEnabled = false;
    /// Stop() destroys the storyboard. Completion destroys it whatever this says.
    bool IsDestroyOnStop = true;

    /// Raised with the storyboard one frame after the last animation delivered its end value; the
    /// storyboard then destroys itself (at the end of the frame).
    Event<Storyboard&> Completed;

    /// Enables the storyboard and initialises every child in list order; on a running storyboard this
    /// restarts every child.
    void Begin();
    /// Disables the storyboard without raising Completed; destroys it when IsDestroyOnStop.
    void Stop();

  protected:
    void Update() override;
    virtual void OnCompleted();
};

}  // namespace ss
