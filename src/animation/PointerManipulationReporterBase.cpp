/*
 * Polls the input once per frame, turns it into pointer records and hands them to the listeners.
 * Touches map directly from their phases, while the mouse needs state kept between frames to tell
 * a press from a move and to work out its delta. A second flag limits the closing empty report to
 * one frame.
 */
#include "animation/PointerManipulationReporterBase.h"

#include "platform/core/Input.h"

namespace ss {

void PointerManipulationReporterBase::OnEnable() {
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
    // Set on the first frame without pointers, so the following empty frames return above without
    // a report.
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
        const Vec3 at{t.position.x, t.position.y, 0};
        if (!IsPointInner(at)) continue;
        // Phases other than the ones below, such as a resting finger, count as Move.
        PointerActionEnum action = PointerActionEnum::Move;
        if (t.phase == TouchPhase::Began) action = PointerActionEnum::Down;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) action = PointerActionEnum::Up;
        pointers.push_back({t.fingerId, action, at, t.deltaPosition});
    }
    return pointers;
}

std::vector<Pointer> PointerManipulationReporterBase::MousePointers() {
    const Vec2 m = Input::MousePosition();
    const Vec3 at{m.x, m.y, 0};
    const bool held = Input::GetMouseButton();
    if (!held) {
        // A press that began outside the area was never reported, so its release is not either.
        if (!_wasLMBDown) return {};
        _wasLMBDown = false;
        return {{Input::MouseId, PointerActionEnum::Up, at, {0, 0}}};
    }
    const bool inside = IsPointInner(at);
    // Leaving the area with the button held ends the gesture with an Up; coming back still held
    // starts a new one with a Down.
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
    // Measured from the last reported position: from x 100 to x 112 gives 12.
    const Vec2 delta{at.x - _lastMousePosition.x, at.y - _lastMousePosition.y};
    _lastMousePosition = at;
    return {{Input::MouseId, PointerActionEnum::Move, at, delta}};
}

}  // namespace ss
