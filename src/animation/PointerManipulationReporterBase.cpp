/*
 * Polls the input on each Update and hands the pointers found inside the area to the listeners
 * through OnManipulated. CollectPointers builds its list afresh, but the mouse path also advances
 * the stored button state and last position, so a second call in the same frame can give different
 * records. The area test comes from the derived class.
 */
#include "animation/PointerManipulationReporterBase.h"

#include "platform/core/Input.h"
#include "platform/core/Screen.h"

namespace ss {
namespace {

// The input counts y down from the top edge; pointers count it up from the bottom edge.
Vec3 UpPosition(Vec2 input) {
    // On a screen 1080 pixels high, an input y of 80 becomes 1000.
    return {input.x, static_cast<float>(Screen::Height()) - input.y, 0};
}

Vec2 UpDelta(Vec2 input) {
    return {input.x, 0.0f - input.y};  // no -0 for a pointer standing still
}

}  // namespace

void PointerManipulationReporterBase::OnEnable() {
    // Starting as already empty keeps a reporter disabled in mid-press from raising a late empty
    // list when it is enabled again.
    _pointsCountEqualZero = true;
}

void PointerManipulationReporterBase::Update() {
    const std::vector<Pointer> pointers = CollectPointers();
    if (!pointers.empty()) {
        _pointsCountEqualZero = false;
        OnManipulated(pointers);
        return;
    }
    if (_pointsCountEqualZero) return;
    _pointsCountEqualZero = true;
    OnManipulated(pointers);
}

void PointerManipulationReporterBase::OnManipulated(const std::vector<Pointer>& pointers) {
    Manipulated.Invoke(*this, pointers);
}

std::vector<Pointer> PointerManipulationReporterBase::CollectPointers() {
    std::vector<Pointer> pointers = TouchPointers();
    if (pointers.empty()) pointers = MousePointers();
    return pointers;
}

std::vector<Pointer> PointerManipulationReporterBase::TouchPointers() const {
    std::vector<Pointer> pointers;
    for (const Touch& t : Input::Touches()) {
        const Vec3 at = UpPosition(t.position);
        // The test covers every phase, so a finger that lifts outside the area yields no Up
        // record.
        if (!IsPointInner(at)) continue;
        PointerActionEnum action = PointerActionEnum::Move;
        if (t.phase == TouchPhase::Began) action = PointerActionEnum::Down;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) action = PointerActionEnum::Up;
        pointers.push_back({t.fingerId, action, at, UpDelta(t.deltaPosition)});
    }
    return pointers;
}

std::vector<Pointer> PointerManipulationReporterBase::MousePointers() {
    const Vec3 at = UpPosition(Input::MousePosition());
    const bool held = Input::GetMouseButton();
    if (!held) {
        if (!_wasLMBDown) return {};
        _wasLMBDown = false;
        return {{Input::MouseId, PointerActionEnum::Up, at, {0, 0}}};
    }
    const bool inside = IsPointInner(at);
    // Leaving the area with the button held ends the press; coming back in with it still held
    // starts a new Down.
    if (_wasLMBDown && !inside) {
        _wasLMBDown = false;
        return {{Input::MouseId, PointerActionEnum::Up, at, {0, 0}}};
    }
    if (!inside) return {};
    if (!_wasLMBDown) {
        _wasLMBDown = true;
        _lastMousePosition = at;
        return {{Input::MouseId, PointerActionEnum::Down, at, {0, 0}}};
    }
    // Measured from the previous Down or Move: x going from 100 to 130 gives 30.
    const Vec2 delta{at.x - _lastMousePosition.x, at.y - _lastMousePosition.y};
    _lastMousePosition = at;
    return {{Input::MouseId, PointerActionEnum::Move, at, delta}};
}

}  // namespace ss
