#pragma once
// Base of every popup: a modal box over the page with a grey backdrop. Its life: the content is hidden
// for the first frame, slides down from one screen height above (0.6 s, back easing) while the backdrop
// fades in; on close the buttons stop taking touches, the content slides down out of the screen while
// the backdrop fades out, the completion action runs, and `ClosedEvent` is raised when the popup's node
// is destroyed (exactly once).

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Node.h"

namespace ss {

class EasingFunctionBase;
class Storyboard;

class Node;

class PopUpBase : public Component {
    SS_COMPONENT(PopUpBase)

    /// Whether popups slide in and out; read at creation, in the open routine and in Close.
    static bool AnimateOpenClose;
    /// Opacity of the backdrop when fully open.
    float MaxAlphaForGrayBackground = 0.5f;
    /// Raised when the popup is destroyed.
    Event<> ClosedEvent;
    /// Receives the open/close progress (0 to 1, briefly beyond with the back easing).
    Event<float> EnableDisableAnimationTick;

    /// Closes with or without the slide; `onComplete` (may be empty) runs when the close has finished,
    /// and again if the popup is deactivated afterwards: it must be safe to repeat.
    virtual void Close(std::function<void()> onComplete);

    static constexpr float kAnimationSeconds = 0.6f;

  protected:
    virtual void OnClosedEvent();
    /// The node that slides; nullptr when the template has none.
    virtual Node* ObjectForOpenCloseAnimation() = 0;
    /// The creation handler: starts the open routine when popups animate.
    void Awake() override;
    virtual Routine AnimateOpenRoutine();
    void Start() override {}
    void Update() override {}
    void OnDestroy() override;
    /// A popup made on a page that was never shown is closed all the same when it goes.
    void OnDestroyUnawoken() override { OnClosedEvent(); }
    virtual void DisableTouches() {}
    void OnDisable() override;
    /// True from Close on: a kind that switches touches on by itself must leave them off.
    bool IsClosing() const { return closing; }

    /// Switches off the collider box of a button node; nothing for a missing node or box.
    static void DisableCollider(Node* button);

  private:
    void AnimateOpen(Node& node);
    void AnimateClose(Node& node, std::function<void()> onComplete);
    /// A storyboard (not yet begun) that slides `node` vertically and fades the backdrop with it.
    Storyboard& Slide(Node& node, float fromY, float toY, std::shared_ptr<EasingFunctionBase> ease,
                      bool fadeIn);
    float SlideDistance() const;
    std::function<void()> _onPopupDestroy;
    bool closing = false;
};

}  // namespace ss
