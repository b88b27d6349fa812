/*
 * Builds the tap, swipe and drag hints in code instead of loading them. Each accessor keeps one
 * template whose builder creates the nodes, the picture and an Animator with that hint's state
 * machine, then adds the hint component. The clips animate only the picture, by its path below the
 * hand, and carry named events at the moments when a phase ends. An idle state with a transparent
 * picture is where each machine starts and where it comes to rest.
 */
#include "animation/HandHintTemplates.h"

#include <memory>
#include <string>

#include "animation/DragHandHint.h"
#include "animation/SwipeHandHint.h"
#include "animation/TapHandHint.h"
#include "platform/anim/Animator.h"
#include "platform/assets/ObjectTemplate.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {
namespace {

using P = AnimatedProperty;
// Used both as the child's name in BuildHint and as the path of the curves, so the two cannot
// drift apart.
constexpr const char* kPicture = "Picture";

std::shared_ptr<AnimationClip> NewClip(std::string name, float length) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    return c;
}

/// The picture's scale x and y on the same curve.
void Scale(AnimationClip& clip, const AnimationCurve& curve) {
    clip.Curve(kPicture, P::ScaleX, curve).Curve(kPicture, P::ScaleY, curve);
}

std::shared_ptr<AnimationClip> Hidden(std::string name) {
    auto c = NewClip(std::move(name), 0.1f);
    c->Curve(kPicture, P::ColorA, AnimationCurve::Constant(0));
    return c;
}

// "hand_Appears" has no transition, so it holds until another state is entered from outside; from
// "hand_Taps" on, the states follow one another down to idle.
std::shared_ptr<const AnimatorController> TapController() {
    auto appears = NewClip("appears", 0.4f);
    appears->Curve(kPicture, P::ColorA, AnimationCurve::Polyline({{0, 0}, {0.3f, 1}}));
    Scale(*appears, AnimationCurve::Polyline({{0, 1.5f}, {0.4f, 1}}));
    appears->Event(0.4f, "Appeared");
    auto taps = NewClip("taps", 1.0f);
    taps->Curve(kPicture, P::ColorA, AnimationCurve::Constant(1));
    // Two taps: the picture shrinks to 0.8 at 0.15 s and 0.45 s, is back at full size by 0.6 s,
    // then rests for 0.4 s before "Finished".
    Scale(*taps, AnimationCurve::Polyline({{0, 1}, {0.15f, 0.8f}, {0.3f, 1}, {0.45f, 0.8f}, {0.6f, 1}}));
    taps->Event(1.0f, "Finished");
    auto fades = NewClip("fades", 0.3f);
    fades->Curve(kPicture, P::ColorA, AnimationCurve::Polyline({{0, 1}, {0.3f, 0}}));
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "hand_Idle";
    c->AddState("hand_Appears", appears);  // the travel follows; its end enters "hand_Taps"
    c->AddState("hand_Taps", taps).transitions.push_back({"hand_Fades", {}, true, 1});
    c->AddState("hand_Fades", fades).transitions.push_back({"hand_Idle", {}, true, 1});
    c->AddState("hand_Idle", Hidden("idle"));
    return c;
}

std::shared_ptr<const AnimatorController> SwipeController() {
    auto swipe = NewClip("swipe", 1.4f);
    swipe->Curve(kPicture, P::ColorA, AnimationCurve::Polyline({{0, 0}, {0.2f, 1}, {1.1f, 1}, {1.4f, 0}}));
    // The hand stays at -160 for 0.3 s while it fades in and shrinks as if pressing, then covers
    // 320 units in 0.8 s. The fade-out starts only at 1.1 s, when the travel is over.
    swipe->Curve(kPicture, P::PositionX, AnimationCurve::Polyline({{0, -160}, {0.3f, -160}, {1.1f, 160}}));
    Scale(*swipe, AnimationCurve::Polyline({{0, 1}, {0.3f, 0.85f}, {1.1f, 0.85f}, {1.25f, 1}}));
    swipe->Event(1.4f, "Finished");
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Idle";
    c->AddState("hand_swipe", swipe).transitions.push_back({"Idle", {}, true, 1});
    c->AddState("Idle", Hidden("idle"));
    return c;
}

// Both "Press" and "Unpress" wait for a trigger, so the pressed pose lasts as long as the drag
// needs; only the return to idle happens without one.
std::shared_ptr<const AnimatorController> DragController() {
    auto press = NewClip("press", 0.5f);
    press->Curve(kPicture, P::ColorA, AnimationCurve::Polyline({{0, 0}, {0.2f, 1}}));
    Scale(*press, AnimationCurve::Polyline({{0, 1}, {0.25f, 1}, {0.5f, 0.8f}}));
    press->Event(0.5f, "Taken");
    auto unpress = NewClip("unpress", 0.6f);
    unpress->Curve(kPicture, P::ColorA, AnimationCurve::Polyline({{0, 1}, {0.3f, 1}, {0.6f, 0}}));
    // Starts at 0.8, where the press clip ends, so the size does not jump. The hand is back at
    // full size at 0.2 s, when "VisualUnpressed" fires, and has faded out by "UnpressFinished" at
    // 0.6 s.
    Scale(*unpress, AnimationCurve::Polyline({{0, 0.8f}, {0.2f, 1}}));
    unpress->Event(0.2f, "VisualUnpressed");
    unpress->Event(0.6f, "UnpressFinished");
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Idle";
    c->AddState("Idle", Hidden("idle")).transitions.push_back({"Press", {"Press"}, false, 1});
    c->AddState("Press", press).transitions.push_back({"Unpress", {"Unpress"}, false, 1});
    c->AddState("Unpress", unpress).transitions.push_back({"Idle", {}, true, 1});
    return c;
}

template <class Hint>
void BuildHint(Node& root, std::shared_ptr<const AnimatorController> controller) {
    Node& hand = root.CreateChild("Hand");
    Node& picture = hand.CreateChild(kPicture);
    SpriteWidget& w = picture.AddComponent<SpriteWidget>();
    w.SetAtlas(Atlas::Load("Atlases/Game"));
    w.SetSpriteName("hand");
    w.MakePixelPerfect();
    w.SetDepth(40);
    w.SetPivot(Pivot::Top);  // the fingertip is the hint's point
    // Transparent like the idle clip, so the hand does not show before a clip sets its alpha.
    w.SetColor(Color(1, 1, 1, 0));
    Animator& animator = hand.AddComponent<Animator>();
    animator.controller = std::move(controller);
    // Added last because HandHintBase::Awake looks for the Animator on this node or below it.
    hand.AddComponent<Hint>();
}

}  // namespace

const ObjectTemplate& HandHintTemplates::Tap() {
    // Built on the first call and shared by later ones. The controller is made inside the builder,
    // so each run of the builder gets its own.
    static const ObjectTemplate t("TapHandHint",
                                  [](Node& root) { BuildHint<TapHandHint>(root, TapController()); });
    return t;
}

const ObjectTemplate& HandHintTemplates::Swipe() {
    static const ObjectTemplate t("SwipeHandHint",
                                  [](Node& root) { BuildHint<SwipeHandHint>(root, SwipeController()); });
    return t;
}

const ObjectTemplate& HandHintTemplates::Drag() {
    static const ObjectTemplate t("DragHandHint",
                                  [](Node& root) { BuildHint<DragHandHint>(root, DragController()); });
    return t;
}

}  // namespace ss
