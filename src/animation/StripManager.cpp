/*
 * Moves the row in three ways that take turns: drags shift its local position, a release starts a
 * storyboard glide, and a spring pulls its rigidbody once an end item has passed that spring.
 * Awake measures the screen and collects items; Redraw places them and connects the events that
 * feed OnItemDrag and OnItemPress. On release the queued drags become a factor, Throw turns it
 * into a world target and GlideTo animates the row there. BorderCheck runs at release and in each
 * FixedUpdate, and can take the row over from a running glide.
 */
#include "animation/StripManager.h"

#include <cfloat>
#include <cmath>
#include <numeric>

#include "animation/QuarticEase.h"
#include "animation/Storyboard.h"
#include "animation/Vector3Animation.h"
#include "effects/NodeExtendetMethods.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"
#include "platform/reflect/Reflection.h"
#include "platform/widgets/WidgetCamera.h"
#include "platform/widgets/WidgetRoot.h"

namespace ss {
namespace {

float Sign(float v) {
    return v > 0 ? 1.0f : -1.0f;  // 0 counts as negative
}

Vec3 WorldOf(const Handle<StripItemBase>& item) {
    return item ? item->GetTransform().Position() : Vec3{};
}

}  // namespace

StripManager::StripManager() = default;

void StripManager::RegisterType() {
    Reflection::Register<StripManager>("StripManager")
        .Member<bool>("OneItemStep", &StripManager::OneItemStep)
        .Member<bool>("AutoCorrectPosition", &StripManager::AutoCorrectPosition)
        .Member<bool>("IsManipulationsEnabled", &StripManager::IsManipulationsEnabled)
        .Field<bool>(
            "IsGliding", [](const StripManager& s) { return s.IsGliding(); }, nullptr)
        .Method("Redraw", [](StripManager& s) { s.Redraw(); });
}

void StripManager::Awake() {
    if (Node* row = Strip.Get()) body = Handle<Rigidbody2D>(row->GetComponent<Rigidbody2D>());
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // Compares the screen's aspect ratio with the design's: 1920x1080 against 1920x1200 gives
    // 1.778 / 1.6, about 1.11. The drag coefficient below compares widths alone, so a 2880 pixel
    // wide screen gives 1.5.
    _screenCoeff = (w / h) / (InitScreenSize.x / InitScreenSize.y);
    _dragCoeff = w / InitScreenSize.x;
    WidgetRoot* root = Camera ? Camera.Get() : WidgetRoot::Of(GetNode());
    const Vec2 units = root ? root->ScreenSizeInUnits() : Vec2{w, h};
    _worldRightPosition = units.x / 2;
    _worldUnit = units.y / 2;
    // Remembers the spring's placed position before Redraw can move it, because Redraw uses it as
    // the upper limit. A position set earlier through SetRightSpringLocalPosition is kept.
    if (!_rightSpringLocalPosition)
        if (SpringJoint2D* right = RightSpring.Get()) {
            const Vec3 p = right->GetTransform().LocalPosition();
            _rightSpringLocalPosition = Vec2{p.x, p.y};
        }
    if (Node* row = Strip.Get())
        for (StripItemBase* item : row->GetComponentsInChildren<StripItemBase>(true))
            Items.emplace_back(item);
}

void StripManager::AddNewItem(StripItemBase& item) {
    Items.emplace_back(item);
}

void StripManager::RemoveAllItems() {
    if (Node* row = Strip.Get()) NodeExtendetMethods::RemoveAllChild(*row);
}

void StripManager::SetRightSpringLocalPosition(Vec2 position) {
    _rightSpringLocalPosition = position;
}

void StripManager::Redraw() {
    Node* row = Strip.Get();
    if (!row) return;
    float x = 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        StripItemBase* item = Items[i].Get();
        if (!item) continue;
        // Neighbouring centres lie half of each width apart: widths 100, 200 and 100 put the items
        // at x 0, 150 and 300.
        if (i > 0)
            if (StripItemBase* prev = Items[i - 1].Get()) x += prev->Width() / 2 + item->Width() / 2;
        Node& n = item->GetNode();
        n.SetParent(row, true);
        n.GetTransform().SetLocalScale(Vec3::One());
        n.GetTransform().SetLocalPosition({x, 0, 0});
    }
    for (const auto& h : Items) {
        StripItemBase* item = h.Get();
        if (!item) continue;
        // Removing the handlers first lets Redraw run again after items are added without an item
        // reporting twice.
        item->DragEvent.Remove(this, &StripManager::OnItemDrag);
        item->PressEvent.Remove(this, &StripManager::OnItemPress);
        item->DragEvent.Add(this, &StripManager::OnItemDrag);
        item->PressEvent.Add(this, &StripManager::OnItemPress);
    }
    SpringJoint2D* right = RightSpring.Get();
    SpringJoint2D* left = LeftSpring.Get();
    if (!AutoLayoutRightSpring || Items.empty() || !right || !left || !Items.front() || !Items.back()) return;
    float sum = 0;
    for (const auto& h : Items)
        if (h) sum += h->Width();
    // Puts the right spring as far from the left one as the last item's centre is from the
    // first's. With widths 100, 200, 100 and the left spring at -400, that is 400 - 400 - 100 =
    // -100, so a short row can rest against the left spring without the right one pulling it.
    float rx =
        sum + left->GetTransform().LocalPosition().x - (Items.front()->Width() + Items.back()->Width()) / 2;
    // A long row would push the spring far to the right, so the remembered position caps it.
    if (_rightSpringLocalPosition) rx = std::min(rx, _rightSpringLocalPosition->x);
    right->GetTransform().SetLocalPosition({rx, row->GetTransform().LocalPosition().y, 0});
}

bool StripManager::NoActualTouches() {
    // Every finger counts, also one that went down beside the strip or on nothing at all.
    for (const Touch& t : Input::Touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return false;
    return !Input::GetMouseButton();
}

bool StripManager::IsGliding() const {
    const Storyboard* s = glide.Get();
    return s && s->IsEnabled && !s->DestroyRequested();
}

void StripManager::OnItemDrag(StripItemBase& /*item*/, Vec3 delta) {
    if (!IsManipulationsEnabled) return;
    // Looking at the front is enough: the queue is emptied on each change of sign, so its entries
    // all share one. A delta of 0 counts as leftward and therefore ends a rightward run.
    if (!drags.empty() && Sign(drags.front()) != Sign(delta.x)) drags.clear();  // a change of direction
    drags.push_back(delta.x);
    while (drags.size() > static_cast<std::size_t>(QueueCapacity)) drags.pop_front();
    Node* row = Strip.Get();
    if (!row || ScaleCoeffForDrag == 0) return;
    Vec3 p = row->GetTransform().LocalPosition();
    // A drag of 10 with a slow coefficient of 0.5 and a scale of 2 moves the row by 2.5.
    p.x += delta.x * _borderSlowCoefficient / ScaleCoeffForDrag;
    row->GetTransform().SetLocalPosition(p);
}

void StripManager::OnItemPress(StripItemBase& /*item*/, bool isDown) {
    if (!IsManipulationsEnabled) return;
    if (isDown) {
        // Kinematic keeps the springs and other forces from moving the row while the finger does.
        if (Rigidbody2D* b = Body()) b->SetKinematic(true);
        drags.clear();
        StopGlide();
        // Taken at press time, before the drag shifts the row, so that a one-item step counts from
        // the item that was at the point when the swipe began.
        _startManipulationItem = Handle<StripItemBase>(NearestToPoint());
        return;
    }
    if (BorderControl) {
        // Refreshes the spring states for the row's present position, since the last physics step
        // may have seen the finger still down.
        BorderCheck();
        const SpringJoint2D* l = LeftSpring.Get();
        const SpringJoint2D* r = RightSpring.Get();
        if ((l && l->Enabled()) || (r && r->Enabled())) return;  // a spring brings the row back
    }
    Throw(DragFactor());
    _startManipulationItem.Reset();
}

// Averages the queued drags and sorts them into three bands. With default settings and both screen
// coefficients at 1, an average of 3 gives 0, 15 gives the fixed 100, -15 gives -100, and 80 stays
// 80. An empty queue gives 0, so a plain tap throws nowhere.
float StripManager::DragFactor() const {
    const float average =
        drags.empty() ? 0
                      : std::accumulate(drags.begin(), drags.end(), 0.0f) / static_cast<float>(drags.size());
    const float a = std::abs(average);
    float value = average;
    if (MinimumOneSwipeDragFactor < a && a < MaximumOneSwipeDragFactor * _dragCoeff)
        value = Sign(average) * DragFactorForOnePosition;
    return _screenCoeff * (a < MinimumOneSwipeDragFactor ? 0 : value);
}

Vec3 StripManager::PointPosition() const {
    return AutoCorrectingPoint ? AutoCorrectingPoint->GetTransform().Position() : Vec3{};
}

// Ties go to the earlier item in the list; null comes back when no item is alive. Without a marked
// point, distances are taken from the world origin.
StripItemBase* StripManager::NearestToPoint() const {
    const Vec3 point = PointPosition();
    StripItemBase* best = nullptr;
    float bestDistance = FLT_MAX;
    for (const auto& h : Items) {
        StripItemBase* item = h.Get();
        if (!item) continue;
        const float d = Vec3::Distance(item->GetTransform().Position(), point);
        if (d < bestDistance) {
            bestDistance = d;
            best = item;
        }
    }
    return best;
}

void StripManager::Throw(float factor) {
    Node* row = Strip.Get();
    if (!row || Items.empty()) return;
    // A factor of 100 at sense 0.02 is two half-heights: with a half-height of 600 the throw is
    // 1200 units.
    const Vec3 offset{SenseCoefficient * factor * _worldUnit, 0, 0};
    Vec3 target;
    if (OneItemStep) {
        StripItemBase* start = _startManipulationItem.Get();
        StripItemBase* chosen = nullptr;
        bool neighbour = false;
        if (!start) {
            chosen = NearestToPoint();
        } else if (std::abs(offset.x) < 0.000001f) {
            // Too small a swipe returns to the item the press started from.
            chosen = start;
        } else {
            // A throw to the left brings the next item on the right, and the other way round.
            const float sx = start->GetTransform().Position().x;
            float best = FLT_MAX;
            for (const auto& h : Items) {
                StripItemBase* item = h.Get();
                if (!item || item == start) continue;
                const float dx = item->GetTransform().Position().x - sx;
                const bool opposite = offset.x < 0 ? dx > 0 : dx < 0;
                if (opposite && std::abs(dx) < best) {
                    best = std::abs(dx);
                    chosen = item;
                }
            }
            neighbour = chosen != nullptr;
            // At the end of the row there is no neighbour on that side, so the nearest item is
            // settled on instead.
            if (!chosen) chosen = NearestToPoint();
        }
        if (!chosen) return;
        // The first item sits at the row's local x 0, so the row's target is the chosen item's
        // offset from it, negated. An item 300 to the right of the first gives -300.
        const Vec3 d = WorldOf(Items.front()) - chosen->GetTransform().Position();
        target = neighbour ? Vec3{d.x, 0, 0} : d;
    } else {
        target = row->GetTransform().Position() + offset;
        if (AutoCorrectPosition) {
            const Vec3 point = PointPosition();
            float bestDistance = FLT_MAX;
            std::optional<float> best;
            for (const auto& h : Items) {
                if (!h) continue;
                const Vec3 after = h->GetTransform().Position() + offset;
                const float d = Vec3::Distance(after, point);
                // Only items that the throw carries up to or past the point qualify, so the
                // correction pulls back against the throw and never lengthens it. With the point
                // at 0 and a throw of -250, items at 0, 200 and 400 would land at -250, -50 and
                // 150; -50 is chosen and the row moves -200 in total. A throw of nearly 0 accepts
                // items on both sides.
                const bool beyond = offset.x <= 0 ? after.x <= point.x : after.x >= point.x;
                if (d < bestDistance && (beyond || std::abs(offset.x) < 0.000001f)) {
                    bestDistance = d;
                    best = after.x - point.x;
                }
            }
            if (best) target = target + Vec3{-*best, 0, 0};
        }
    }
    GlideTo(target);
}

void StripManager::GlideTo(Vec3 worldTarget) {
    Node* row = Strip.Get();
    if (!row) return;
    auto move = std::make_shared<Vector3Animation>();
    move->From = row->GetTransform().LocalPosition();
    // The row is a child of this node, so this node's inverse transform turns the world target
    // into the row's local space, matching From.
    move->To = GetTransform().InverseTransformPoint(worldTarget);
    move->Duration = TimeSpan(AnimationTimeInSeconds);
    auto ease = std::make_shared<QuarticEase>();
    ease->SetEasingMode(EasingMode::EaseOut);
    move->SetEasingFunction(ease);
    // The listener holds a handle rather than the raw pointer, so a row destroyed during the glide
    // is skipped.
    Handle<Node> target(row);
    move->Tick.Add([target](const AnimationValue& v) {
        if (Node* n = target.Get()) n->GetTransform().SetLocalPosition(std::get<Vec3>(v));
    });
    Storyboard* board = glide.Get();
    // A storyboard that ran to completion has asked for its own destruction and cannot be reused;
    // one that was merely stopped can, which is why IsDestroyOnStop is turned off.
    if (!board || board->DestroyRequested()) {
        board = &GetNode().AddComponent<Storyboard>();
        board->IsDestroyOnStop = false;
        glide = Handle<Storyboard>(board);
    }
    board->Children.push_back(std::move(move));
    Handle<Rigidbody2D> b = body;
    board->Completed.Add([b](Storyboard&) {
        if (Rigidbody2D* r = b.Get()) r->SetKinematic(true);
    });
    board->Begin();
}

void StripManager::StopGlide() {
    Storyboard* board = glide.Get();
    if (!board) return;
    board->Stop();
    // Begin initialises every child again, so an old move left in the list would restart beside
    // the next one.
    board->Children.clear();
}

void StripManager::FixedUpdate() {
    if (!Items.empty() && BorderControl) BorderCheck();
}

// Decides whether a spring takes the row and how strongly drags are slowed. Springs engage only
// with no finger or mouse button down; otherwise both are switched off and the slow coefficient is
// worked out instead. It starts from 1, so a missing spring or end item leaves drags at full
// speed.
void StripManager::BorderCheck() {
    _borderSlowCoefficient = 1;
    SpringJoint2D* left = LeftSpring.Get();
    SpringJoint2D* right = RightSpring.Get();
    if (Items.empty() || !Items.front() || !Items.back() || !left || !right) return;
    const bool free = NoActualTouches();
    const Vec3 firstLocal = Items.front()->GetTransform().LocalPosition();
    const Vec3 lastLocal = Items.back()->GetTransform().LocalPosition();
    const float first = WorldOf(Items.front()).x, last = WorldOf(Items.back()).x;
    bool enabled = false;
    if (first > left->GetTransform().Position().x && free) {
        // The anchor is the end item's position within the row, so the spring pulls that item, not
        // the row's origin, towards itself.
        left->SetConnectedAnchor({firstLocal.x, firstLocal.y});
        left->SetEnabled(true);
        enabled = true;
    } else {
        left->SetEnabled(false);
        if (last < right->GetTransform().Position().x && free) {
            right->SetConnectedAnchor({lastLocal.x, lastLocal.y});
            right->SetEnabled(true);
            enabled = true;
        } else {
            right->SetEnabled(false);
            const float R = _worldRightPosition;
            // Slows the drag as an end item crosses the centre: with a half-width of 960, a first
            // item at 240 gives 720 / 960 = 0.75, and at 960 the row no longer follows. The last
            // item mirrors this to the left.
            if (first > 0) _borderSlowCoefficient = std::abs(first - R) / R;
            if (last < 0) _borderSlowCoefficient = std::abs(last + R) / R;
        }
    }
    if (enabled && free) {
        // The spring can move only a non-kinematic body, and the glide must stop or it would keep
        // overwriting the position. Stopping does not raise Completed, so the listener that makes
        // the body kinematic again does not run here.
        if (Rigidbody2D* b = Body()) b->SetKinematic(false);
        StopGlide();
    }
}

}  // namespace ss
