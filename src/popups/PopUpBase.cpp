/*
 * Opens and closes a popup by sliding its content and fading the backdrop with it. Awake starts a
 * routine that hides the content for one frame and then slides it in; Close slides it out and runs
 * the completion action at the end. Both directions go through Slide, which builds one storyboard
 * for the movement and the backdrop progress. Close also stores its action for OnDisable, and
 * OnDestroy raises ClosedEvent.
 */
#include "popups/PopUpBase.h"

#include <memory>

#include "animation/BackEase.h"
#include "animation/DoubleAnimation.h"
#include "animation/Storyboard.h"
#include "effects/EventSender.h"
#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/widgets/BoxCollider.h"

namespace ss {

bool PopUpBase::AnimateOpenClose = true;

void PopUpBase::OnClosedEvent() {
    EventSender::SendEvent(ClosedEvent);
}

void PopUpBase::Awake() {
    if (AnimateOpenClose && ObjectForOpenCloseAnimation()) StartRoutine(AnimateOpenRoutine());
}

Routine PopUpBase::AnimateOpenRoutine() {
    Handle<Node> node(ObjectForOpenCloseAnimation());
    // The popup's own node cannot be hidden without stopping this routine.
    const bool own = node.Get() == &GetNode();
    if (node && !own) node->SetActive(false);
    co_await EndOfFrame{};
    // A frame has passed, so the content may be gone or the popup may now name another node. The
    // slide starts only if neither happened and popups still animate.
    if (!AnimateOpenClose || !node || node.Get() != ObjectForOpenCloseAnimation()) co_return;
    node->SetActive(true);
    AnimateOpen(*node);
}

// The slide works in local coordinates, so the screen height is divided by the popup's own
// vertical scale: height 1200 at scale 0.5 gives 2400. A zero scale counts as 1, which avoids
// dividing by zero.
float PopUpBase::SlideDistance() const {
    const float s = GetTransform().LocalScale().y;
    return static_cast<float>(Screen::Height()) / (s != 0 ? s : 1);
}

void PopUpBase::AnimateOpen(Node& node) {
    const float distance = SlideDistance();
    auto ease = std::make_shared<BackEase>();
    ease->SetEasingMode(EasingMode::EaseOut);
    Slide(node, distance, 0, ease, true).Begin();
}

Storyboard& PopUpBase::Slide(Node& node, float fromY, float toY, std::shared_ptr<EasingFunctionBase> ease,
                             bool fadeIn) {
    Handle<Node> target(node);
    node.GetTransform().SetLocalPosition({node.GetTransform().LocalPosition().x, fromY, 0});
    auto slide = std::make_shared<DoubleAnimation>();
    slide->From = fromY;
    slide->To = toY;
    slide->Duration = TimeSpan(kAnimationSeconds);
    slide->SetEasingFunction(ease);
    slide->Tick.Add([target](const AnimationValue& v) {
        if (target)
            target->GetTransform().SetLocalPosition(
                {target->GetTransform().LocalPosition().x, std::get<float>(v), 0});
    });
    // The backdrop fades in with the opening slide and out with the closing one.
    auto fade = std::make_shared<DoubleAnimation>();
    fade->From = 0;
    fade->To = 1;
    fade->Duration = TimeSpan(kAnimationSeconds);
    fade->SetEasingFunction(ease);
    // When closing, the eased progress is turned round: 0.25 is sent as 0.75, so the backdrop goes
    // from 1 down to 0.
    fade->Tick.Add([this, fadeIn](const AnimationValue& v) {
        const float f = std::get<float>(v);
        EventSender::SendEvent(EnableDisableAnimationTick, fadeIn ? f : 1.0f - f);
    });
    Storyboard& storyboard = GetNode().AddComponent<Storyboard>();
    storyboard.Children.push_back(slide);
    storyboard.Children.push_back(fade);
    return storyboard;
}

void PopUpBase::Close(std::function<void()> onComplete) {
    // Must be a copy made at this point, because the animated branch moves `onComplete` away.
    _onPopupDestroy = onComplete;
    closing = true;
    Node* node = ObjectForOpenCloseAnimation();
    if (AnimateOpenClose && node) {
        // Done before the slide starts, so a second press during the animation cannot reach the
        // buttons.
        DisableTouches();
        AnimateClose(*node, std::move(onComplete));
        return;
    }
    if (onComplete) onComplete();
}

void PopUpBase::AnimateClose(Node& node, std::function<void()> onComplete) {
    const float distance = SlideDistance();
    auto ease = std::make_shared<BackEase>();
    ease->SetEasingMode(EasingMode::EaseIn);
    ease->Amplitude = 1;
    Storyboard& storyboard = Slide(node, 0, -distance, ease, false);
    storyboard.Completed.Add([onComplete = std::move(onComplete)](Storyboard&) {
        if (onComplete) onComplete();
    });
    storyboard.Begin();
}

void PopUpBase::OnDisable() {
    // Taken out before it runs, so a deactivation caused by the action itself does not run it again.
    if (auto action = std::exchange(_onPopupDestroy, nullptr)) action();
}

void PopUpBase::OnDestroy() {
    OnClosedEvent();
}

void PopUpBase::DisableCollider(Node* button) {
    if (!button) return;
    if (BoxCollider* box = button->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace ss
