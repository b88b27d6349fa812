#pragma once
// The splash page: fully shown for `TimeToShowSeconds`, then faded out over `TimeToDissolutionSeconds`
// and removed, raising `StartHideEvent` when the fade begins and `FinishHideEvent` when it has ended.

#include <functional>

#include "animation/AnimationValue.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace ss {

class Texture;

class SplashScreenPageBase : public Component {
    SS_COMPONENT(SplashScreenPageBase)

    /// Optional picture for the loading caption; nothing in the application sets it.
    static Handle<Texture> LoadingTextValue;

    float TimeToShowSeconds = 3.5f;
    float TimeToDissolutionSeconds = 0.3f;
    /// Receives the fade value, 1 down to 0.
    using AnimationTickEventHandler = std::function<void(const AnimationValue& value)>;
    Event<const AnimationValue&> AnimationTick;
    Event<> StartHideEvent;
    Event<> FinishHideEvent;

    virtual void OnStartHideEvent();
    virtual void OnFinishHideEvent();
    virtual void StartHide();
    virtual void StartHide(float timeToShowSeconds);
    /// Destroys the page's node.
    virtual void FinalizeSpalsh();
};

}  // namespace ss
