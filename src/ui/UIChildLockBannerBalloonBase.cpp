/*
 * Runs the press cycle and leaves the drawing to virtual methods. Show draws the banner, starts
 * the count, swells the button and prepares the fade; Finish ends the count, shrinks the button
 * and starts the wait before hiding. A new Show can interrupt any stage, so the counting and
 * scaling steps first stop what their handles still refer to.
 */
#include "ui/UIChildLockBannerBalloonBase.h"

#include <memory>

#include "animation/DispatcherTimer.h"
#include "animation/DoubleAnimation.h"
#include "animation/Storyboard.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "shell/UIButtonLockableBase.h"

namespace ss {

void UIChildLockBannerBalloonBase::Show(UIButtonLockableBase& button) {
    // The scale to give back is the one from before the first press; a restart on the same button sees
    // the button already swollen or shrunk to 1.
    if (_currentButton.Get() != &button) {
        // The old button gets its scale back before the handle and the saved scale are
        // overwritten, or it would stay swollen.
        if (UIButtonLockableBase* previous = _currentButton.Get())
            previous->GetTransform().SetLocalScale(_initScaleOfButton);
        _currentButton = Handle<UIButtonLockableBase>(button);
        _initScaleOfButton = button.GetTransform().LocalScale();
    }
    // DrawBanner reads the button's scale, so on a new button it runs before the swell changes it.
    DrawBanner(button);
    StartCountdown();
    ScaleButton(1.0f, 1.15f);
    CreateHideAnimation();
}

void UIChildLockBannerBalloonBase::Finish() {
    StopCountdown();
    ScaleButton(1.15f, 1.0f);
    if (DispatcherTimer* timer = _timerBeforeHide.Get()) timer->Begin();
}

void UIChildLockBannerBalloonBase::Kill() {
    if (Storyboard* scaling = _scalingStoryboard.Get()) {
        scaling->IsDestroyOnStop = true;
        scaling->Stop();
    }
    NodeExtendetMethods::Destroy(&GetNode());
}

// Restores the button however the banner's node is destroyed, not just through Kill.
void UIChildLockBannerBalloonBase::OnDestroy() {
    if (UIButtonLockableBase* button = _currentButton.Get())
        button->GetTransform().SetLocalScale(_initScaleOfButton);
}

void UIChildLockBannerBalloonBase::StartCountdown() {
    // A restart during a count must remove the old timer, or two timers would lower the same
    // value.
    if (DispatcherTimer* old = _countdownTimer.Get()) {
        old->Stop();
        Engine::Current()->Destroy(*old);
    }
    countdown = 3;
    SetSeconds(countdown);
    SetSuffix(countdown);
    DispatcherTimer& timer = GetNode().AddComponent<DispatcherTimer>();
    timer.Interval = std::chrono::milliseconds(700);
    timer.IsLooped = true;
    // The ticks take 3 to 2 and 2 to 1, and the timer stops on the second. The value never goes
    // below 1, so the unsigned count cannot wrap.
    timer.Tick.Add([this](DispatcherTimer& t) {
        if (countdown > 1) countdown -= 1;
        SetSeconds(countdown);
        SetSuffix(countdown);
        if (countdown <= 1) t.Stop();
    });
    timer.Begin();
    _countdownTimer = Handle<DispatcherTimer>(timer);
}

void UIChildLockBannerBalloonBase::StopCountdown() {
    if (DispatcherTimer* timer = _countdownTimer.Get()) {
        timer->Stop();
        Engine::Current()->Destroy(*timer);
    }
    _countdownTimer.Reset();
    // The display returns to 3 for the wait and the fade.
    countdown = 3;
    SetSeconds(countdown);
    SetSuffix(countdown);
}

// The values are absolute scales for all three axes, not factors of the button's saved scale.
void UIChildLockBannerBalloonBase::ScaleButton(float from, float to) {
    if (Storyboard* running = _scalingStoryboard.Get()) {
        running->IsDestroyOnStop = true;
        running->Stop();
    }
    auto anim = std::make_shared<DoubleAnimation>();
    anim->From = from;
    anim->To = to;
    anim->Duration = std::chrono::milliseconds(100);
    // The button is captured as a handle by value, so this animation stays with the button it was
    // started for and skips one that has been destroyed.
    anim->Tick.Add([button = _currentButton](const AnimationValue& value) {
        const float v = std::get<float>(value);
        if (button) button->GetTransform().SetLocalScale({v, v, v});
    });
    Storyboard& storyboard = GetNode().AddComponent<Storyboard>();
    storyboard.Children.push_back(anim);
    storyboard.Begin();
    _scalingStoryboard = Handle<Storyboard>(storyboard);
}

}  // namespace ss
