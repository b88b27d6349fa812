#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/reflect/Reflection.h"

namespace ss {
namespace {

// Guards against a ring of transitions that are all ready at once.
constexpr int kMaxTransitionsPerStep = 8;

// A looped clip of 1.5 s at 3.2 s is sampled at 0.2; without loop it holds its end at 1.5. A clip
// without length is sampled at 0.
float WrappedTime(const AnimationClip& clip, float time) {
    const float len = clip.Length();
    if (len <= 0) return 0;
    if (!clip.loop) return std::min(time, len);
    return std::fmod(time, len);
}

}  // namespace

Animator::Animator() = default;

void Animator::RegisterType() {
    Reflection::Register<Animator>("Animator").Member<float>("speed", &Animator::speed);
}

void Animator::Start() {
    // A state entered through Play before Start is kept instead of being replaced by the default
    // one.
    if (entered || !controller || controller->states.empty()) return;
    const AnimatorState* s = controller->Find(controller->defaultState);
    Enter(s ? *s : controller->states.front());
}

void Animator::Update() {
    Advance(Time::Delta());
}

void Animator::Play(const std::string& state) {
    const AnimatorState* s = controller ? controller->Find(state) : nullptr;
    if (!s) {
        Log::Warning("Animator: no state '" + state + "' on " + GetNode().Name());
        return;
    }
    // Playing the current state again restarts it from 0.
    Enter(*s);
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger stays set until a transition that names it is taken or ResetTrigger removes it.
    // Setting it twice still counts once.
    triggers.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers.erase(name);
}

float Animator::NormalizedTime() const {
    const AnimatorState* s = controller ? controller->Find(current) : nullptr;
    // A state with nothing to play counts as finished, so its transitions with an exit time up to
    // 1 are ready at once.
    if (!s || !s->clip || s->clip->Length() <= 0) return 1;
    return stateTime / s->clip->Length();
}

void Animator::Enter(const AnimatorState& state) {
    entered = true;
    ++entries;
    current = state.name;
    stateTime = 0;
    if (!state.clip) return;
    state.clip->Sample(GetNode(), 0);
    // The range passed to FireEvents excludes its start, so it begins below 0 to let events at
    // time 0 fire on entry.
    FireEvents(-1, 0);
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    // Triggers set since the last step take effect before time moves, so the new state gets this
    // step's time. The second loop below lets an exit time reached in this step act without
    // waiting for the next one.
    for (int i = 0; i < kMaxTransitionsPerStep && TryTransitions(); ++i) {
    }
    const AnimatorState* s = controller->Find(current);
    if (!s) return;
    const unsigned entry = entries;
    const float from = stateTime;
    // The play head moves before events fire; a handler that enters another state resets it to 0,
    // and that value must stand.
    stateTime += seconds * speed * s->speed;
    if (s->clip) {
        s->clip->Sample(GetNode(), WrappedTime(*s->clip, stateTime));
        FireEvents(from, stateTime);
    }
    if (entries != entry) return;  // an event entered a state
    for (int i = 0; i < kMaxTransitionsPerStep && TryTransitions(); ++i) {
    }
}

bool Animator::Ready(const AnimatorTransition& t) const {
    // With neither a trigger nor an exit time the transition would be ready on every step, so it
    // is never taken.
    if (t.triggers.empty() && !t.hasExitTime) return false;
    for (const std::string& name : t.triggers)
        if (!triggers.count(name)) return false;
    return !t.hasExitTime || NormalizedTime() >= t.exitTime;
}

bool Animator::TryTransitions() {
    const AnimatorState* s = controller->Find(current);
    auto take = [this](const AnimatorTransition& t) {
        const AnimatorState* to = controller->Find(t.to);
        if (!to) return false;
        // Triggers are used up only after the target was found; a transition to an unknown state
        // leaves them set and the search goes on.
        for (const std::string& name : t.triggers) triggers.erase(name);
        Enter(*to);
        return true;
    };
    // Transitions from any state skip the current state, or a ready one would restart it again and
    // again. A state's own transitions may lead back to itself.
    for (const AnimatorTransition& t : controller->anyState)
        if (t.to != current && Ready(t) && take(t)) return true;
    if (!s) return false;
    for (const AnimatorTransition& t : s->transitions)
        if (Ready(t) && take(t)) return true;
    return false;
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState* s = controller ? controller->Find(current) : nullptr;
    if (!s || !s->clip || s->clip->events.empty()) return;
    const AnimationClip& clip = *s->clip;
    const float len = clip.Length();
    const unsigned entry = entries;
    // Event times passed in (from, to]; a looped clip passes each event once per pass.
    const int firstPass = clip.loop && len > 0 ? std::max(0, static_cast<int>(std::floor(from / len))) : 0;
    // Example: a looped clip of 2 s with an event at 0.5, moving from 1.9 to 2.6, covers passes 0
    // and 1. The event is tested at 0.5, which is already behind, and at 2.5, which fires.
    const int lastPass = clip.loop && len > 0 ? static_cast<int>(std::floor(to / len)) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& e : clip.events) {
            const float at = e.time + static_cast<float>(pass) * len;
            // Leaving out the start and including the end means that an event exactly on the
            // border of two steps fires in the first one only.
            if (!(at > from && at <= to)) continue;
            Handle<Animator> self(this);
            EventRaised.Invoke(e.function);
            if (!self) return;
            Node& node = GetNode();
            for (std::size_t i = 0; i < node.ComponentCount(); ++i)
                Reflection::Invoke(node.ComponentAt(i), e.function);
            if (!self || entries != entry) return;  // the event entered a state
        }
    }
}

}  // namespace ss
