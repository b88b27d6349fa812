/*
 * Resizes the filled bar to this segment's share of the whole progress. FillProgress derives a
 * target width from Unmarked's width, and a storyboard moves Marked there through SetMarkedWidth,
 * then runs the caller's callback. SetWidth therefore belongs before the first fill, as it sets
 * the length that shares are taken from.
 */
#include "ui/ProgressSegment.h"

#include <algorithm>
#include <memory>

#include "animation/DoubleAnimation.h"
#include "animation/Storyboard.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/core/Node.h"
#include "platform/widgets/SpriteWidget.h"

namespace ss {

void ProgressSegment::Start() {
    SetEmpty();
}

void ProgressSegment::SetEmpty() {
    // 1 is the largest width that SetMarkedWidth still hides.
    SetMarkedWidth(1);
}

int ProgressSegment::MarkedWidth() const {
    return Marked ? static_cast<int>(Marked->Width()) : 0;
}

void ProgressSegment::SetMarkedWidth(float width) {
    SpriteWidget* marked = Marked.Get();
    if (!marked) return;
    marked->SetPivot(Pivot::Left);
    marked->SetWidth(width);
    // A bar of a unit or less (segments not yet reached go to zero or below) shows nothing.
    marked->SetAlpha(width > 1 ? 1.0f : 0.0f);
}

void ProgressSegment::FillProgress(float progress, std::function<void()> callback, bool animate) {
    if (!Unmarked || !Marked) return;
    // With 2.5 steps of progress and a width of 100, segment 1 is capped at 100, segment 2 gets
    // 50, and segment 3 gets -50, which is drawn as empty.
    const float share = std::min(1.0f, progress - CountMarketStarsBefore);
    const auto target = static_cast<float>(static_cast<int>(share * Unmarked->Width()));
    const float current = Marked->Width();
    // Nothing to grow: no storyboard is started and the callback is not called.
    if (target == current) return;
    // The previous growth is removed first, so that two storyboards do not write the same width.
    if (Storyboard* running = _storyboard.Get()) NodeExtendetMethods::Destroy(running);
    auto grow = std::make_shared<DoubleAnimation>();
    grow->From = current;
    grow->To = target;
    // Without animation the same path is taken with zero duration, so the callback still comes
    // from Completed.
    grow->Duration = TimeSpan(animate ? 0.5f : 0.0f);
    const Handle<ProgressSegment> self(*this);
    grow->Tick.Add([self](const AnimationValue& v) {
        if (self) self->SetMarkedWidth(static_cast<float>(static_cast<int>(std::get<float>(v))));
    });
    Storyboard& board = GetNode().AddComponent<Storyboard>();
    board.Children.push_back(std::move(grow));
    board.Completed.Add([callback](Storyboard&) {
        if (callback) callback();
    });
    _storyboard = Handle<Storyboard>(board);
    board.Begin();
}

void ProgressSegment::SetWidth(int width) {
    if (!Unmarked || !Marked) return;
    Unmarked->SetWidth(static_cast<float>(width));
    const Vec3 at = Unmarked->GetNode().GetTransform().LocalPosition();
    // Marked is pivoted at its left end, so it is placed half a width left of Unmarked's position:
    // at x 0 and width 80 it starts at -40.
    Marked->GetNode().GetTransform().SetLocalPosition({at.x - static_cast<float>(width) / 2, at.y, at.z});
}

}  // namespace ss
