/*
 * Reads and writes each option as one value through the base class's GetValueOrDefaultAs and Save,
 * under a key built from a fixed name and a child. The key is worked out afresh in each call, so a
 * switch of the current child takes effect at the next call, and a getter and its setter must use
 * the same name constant to meet at one value. Getters supply the default for a value that was not
 * stored. The text size and the two range bounds are checked on both reading and writing; the
 * other values pass through as given.
 */
#include "tasks/OptionsProvider.h"

#include <algorithm>

#include "tasks/ChildProfiles.h"

namespace ss {

OptionsProvider& OptionsProvider::Instance() {
    static OptionsProvider instance;
    return instance;
}

bool OptionsProvider::GameCompleted() const {
    return GetValueOrDefaultAs(ChildProfiles::Scoped(GameCompletedName), false);
}
void OptionsProvider::SetGameCompleted(bool value) {
    Save(ChildProfiles::Scoped(GameCompletedName), value);
}

bool OptionsProvider::TutorialCompleted() const {
    return GetValueOrDefaultAs(ChildProfiles::Scoped(TutorialCompletedName), false);
}
void OptionsProvider::SetTutorialCompleted(bool value) {
    Save(ChildProfiles::Scoped(TutorialCompletedName), value);
}

bool OptionsProvider::PractiseMissed() const {
    return GetValueOrDefaultAs(ChildProfiles::Scoped(PractiseMissedName), false);
}
void OptionsProvider::SetPractiseMissed(bool value) {
    Save(ChildProfiles::Scoped(PractiseMissedName), value);
}

int32_t OptionsProvider::MinNumber() const {
    // The defaults give a span of 2 to 10. Neither bound is checked here or compared with the
    // other.
    return GetValueOrDefaultAs<int32_t>(ChildProfiles::Scoped(MinNumberName), 2);
}
void OptionsProvider::SetMinNumber(int32_t value) {
    Save(ChildProfiles::Scoped(MinNumberName), value);
}

int32_t OptionsProvider::MaxNumber() const {
    return GetValueOrDefaultAs<int32_t>(ChildProfiles::Scoped(MaxNumberName), 10);
}
void OptionsProvider::SetMaxNumber(int32_t value) {
    Save(ChildProfiles::Scoped(MaxNumberName), value);
}

std::string OptionsProvider::ActivityIdPairs() const {
    // The type is spelled out because the default is a string literal, from which std::string
    // would not be deduced.
    return GetValueOrDefaultAs<std::string>(ChildProfiles::Scoped(ActivityIdPairsName), "");
}
void OptionsProvider::SetActivityIdPairs(const std::string& value) {
    Save(ChildProfiles::Scoped(ActivityIdPairsName), value);
}

std::string OptionsProvider::CheckBoxesData() const {
    return GetValueOrDefaultAs<std::string>(ChildProfiles::Scoped(CheckBoxesDataName), "");
}
void OptionsProvider::SetCheckBoxesData(const std::string& value) {
    Save(ChildProfiles::Scoped(CheckBoxesDataName), value);
}

std::string OptionsProvider::CompletedTasks() const {
    return GetValueOrDefaultAs<std::string>(ChildProfiles::Scoped(CompletedTasksName), "");
}
void OptionsProvider::SetCompletedTasks(const std::string& value) {
    Save(ChildProfiles::Scoped(CompletedTasksName), value);
}

int32_t OptionsProvider::TextSize() const {
    const int32_t stored = GetValueOrDefaultAs<int32_t>(ChildProfiles::Scoped(TextSizeName), 100);
    // A stored size outside TextSizes, say 110, reads as 100, so callers get one of the listed
    // sizes whatever the store holds.
    return std::find(std::begin(TextSizes), std::end(TextSizes), stored) != std::end(TextSizes) ? stored
                                                                                                : 100;
}
void OptionsProvider::SetTextSize(int32_t percent) {
    // An unlisted size is ignored, not rounded: after 125, a call with 130 leaves 125 stored.
    if (std::find(std::begin(TextSizes), std::end(TextSizes), percent) == std::end(TextSizes)) return;
    Save(ChildProfiles::Scoped(TextSizeName), percent);
}

bool OptionsProvider::FollowChild() const {
    return GetValueOrDefaultAs(ChildProfiles::Scoped(FollowChildName), false);
}
void OptionsProvider::SetFollowChild(bool value) {
    Save(ChildProfiles::Scoped(FollowChildName), value);
}

int32_t OptionsProvider::LowestRange() const {
    // Clamped on reading too, since the store may hold a value that did not come through the
    // setter: 5 reads as 2, -1 as 0.
    return std::clamp(GetValueOrDefaultAs<int32_t>(ChildProfiles::Scoped(LowestRangeName), 0), 0, 2);
}
void OptionsProvider::SetLowestRange(int32_t value) {
    Save(ChildProfiles::Scoped(LowestRangeName), std::clamp(value, 0, 2));
}
int32_t OptionsProvider::HighestRange() const {
    return std::clamp(GetValueOrDefaultAs<int32_t>(ChildProfiles::Scoped(HighestRangeName), 2), 0, 2);
}
void OptionsProvider::SetHighestRange(int32_t value) {
    // Clamped on its own, without a look at the lowest range.
    Save(ChildProfiles::Scoped(HighestRangeName), std::clamp(value, 0, 2));
}

std::string OptionsProvider::RangeMove() const {
    return GetValueOrDefaultAs<std::string>(ChildProfiles::Scoped(RangeMoveName), "");
}
std::string OptionsProvider::RangeMoveOf(int32_t child) const {
    // The key takes the given child's prefix in place of Scoped, so another child's value is read
    // without changing the current child.
    return GetValueOrDefaultAs<std::string>(ChildProfiles::KeyPrefix(child) + RangeMoveName, "");
}
void OptionsProvider::SetRangeMove(const std::string& value) {
    Save(ChildProfiles::Scoped(RangeMoveName), value);
}

}  // namespace ss
