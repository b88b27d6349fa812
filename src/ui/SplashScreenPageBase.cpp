/*
 * Runs the splash as a chain of callbacks: StartHide starts a timer, its tick starts a fade whose
 * values are sent out through AnimationTick, and the end of the fade leads to FinalizeSpalsh. The
 * timer and the storyboard are components of the page's own node.
 */
#include "ui/SplashScreenPageBase.h"

#include <chrono>
#include <memory>

#include "animation/DispatcherTimer.h"
#include "animation/DoubleAnimation.h"
#include "animation/Storyboard.h"
#include "effects/EventSender.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace ss {

Handle<Texture> SplashScreenPageBase::LoadingTextValue;

void SplashScreenPageBase::OnStartHideEvent() {
    EventSender::SendEvent(StartHideEvent);
}
void SplashScreenPageBase::OnFinishHideEvent() {
    EventSender::SendEvent(FinishHideEvent);
}

void SplashScreenPageBase::StartHide(float timeToShowSeconds) {
    TimeToShowSeconds = timeToShowSeconds;
    StartHide();
}

void SplashScreenPageBase::StartHide() {
    DispatcherTimer& timer = GetNode().AddComponent<DispatcherTimer>();
    timer.Interval = std::chrono::duration_cast<DispatcherTimer::TimeSpan>(
        std::chrono::duration<double>(static_cast<double>(TimeToShowSeconds)));
    timer.Tick.Add([this](DispatcherTimer& t) {
        // Removed on its first tick, so the wait ends once and a single fade is started.
        Engine::Current()->Destroy(t);
        auto fade = std::make_shared<DoubleAnimation>();
        fade->From = 1;
        fade->To = 0;
        fade->Duration = TimeSpan(TimeToDissolutionSeconds);
        fade->Tick.Add([this](const AnimationValue& v) { EventSender::SendEvent(AnimationTick, v); });
        Storyboard& storyboard = GetNode().AddComponent<Storyboard>();
        storyboard.Children.push_back(fade);
        storyboard.Completed.Add([this](Storyboard&) {
            // Listeners are told while the page still exists; the next call destroys its node.
            OnFinishHideEvent();
            FinalizeSpalsh();
        });
        // Raised before Begin, so listeners hear of the start ahead of the first fade value.
        OnStartHideEvent();
        storyboard.Begin();
    });
    timer.Begin();
}

void SplashScreenPageBase::FinalizeSpalsh() {
    NodeExtendetMethods::Destroy(&GetNode());
}

}  // namespace ss
