/*
 * Shows a star by enabling one of two sprites, and marks a newly reached one with a zoom and a
 * sound. AnimateFill goes through SetFill first, so the star is already filled while it zooms.
 * SetEmpty depends on the first and last flags inherited from ProgressItemBase, which must be set
 * before it is called.
 */
#include "ui/ProgressStar.h"

#include <memory>

#include "animation/BackEase.h"
#include "animation/Storyboard.h"
#include "animation/Vector3Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

void ProgressStar::Awake() {
    // The sound is optional: without an AudioSource on this node the handle stays empty and
    // AnimateFill is silent.
    if (AudioSource* s = GetNode().GetComponent<AudioSource>()) sound = Handle<AudioSource>(*s);
}

void ProgressStar::SetFill() {
    if (Background) Background->SetEnabled(false);
    if (Foreground) Foreground->SetEnabled(true);
}

void ProgressStar::AnimateFill() {
    SetFill();
    PlayState(ZoomInOutAnimation);
    if (sound) sound->Play();
}

void ProgressStar::SetEmpty() {
    // The first star is the bar's starting point and is never shown empty.
    if (_isFirst) {
        SetFill();
        return;
    }
    if (Foreground) Foreground->SetEnabled(false);
    if (Background) {
        Background->SetEnabled(true);
        Background->SetSpriteName(_isLast ? "unmarkedStar_last" : "unmarkedStar");
    }
}

int ProgressStar::GetWidth() const {
    // Measured on Background even while it is disabled, so filled and empty stars take their size
    // from the same sprite.
    return Background ? static_cast<int>(Background->Width()) : 0;
}

int ProgressStar::GetHeight() const {
    return Background ? static_cast<int>(Background->Height()) : 0;
}

/// The star's one state: it swells to 1.4 times its size and settles back within 0.5 s.
void ProgressStar::PlayState(const std::string& state) {
    lastState = state;
    ++animatedFills;
    if (Storyboard* running = GetNode().GetComponent<Storyboard>()) running->Stop();
    auto zoom = std::make_shared<Vector3Animation>();
    // The scale runs from an absolute 1, so a zoom starts at normal size whatever scale an earlier
    // one left behind.
    zoom->From = {1, 1, 1};
    zoom->To = {1.4f, 1.4f, 1};
    zoom->Duration = TimeSpan(0.25f);
    // The reverse run takes another 0.25 s and brings the scale back to 1.
    zoom->AutoReverse = true;
    auto ease = std::make_shared<BackEase>();
    ease->SetEasingMode(EasingMode::EaseOut);
    zoom->SetEasingFunction(ease);
    const Handle<Node> target(GetNode());
    // The tick holds a handle and tests it, because the node may be gone while the animation is
    // still running.
    zoom->Tick.Add([target](const AnimationValue& v) {
        if (target) target->GetTransform().SetLocalScale(std::get<Vec3>(v));
    });
    Storyboard& board = GetNode().AddComponent<Storyboard>();
    board.Children.push_back(std::move(zoom));
    board.Begin();
}

}  // namespace ss
