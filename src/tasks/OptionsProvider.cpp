/*
 * Gives typed access to the stored progress and settings, one named key per value. Each getter
 * supplies the default for a key that has no value, and the setter beside it saves under the same
 * key. Ranges and JSON are not checked here: PlayerInfo does that when its Load calls the getters,
 * and its Save calls the setters.
 */
#include "tasks/OptionsProvider.h"

namespace ss {

OptionsProvider& OptionsProvider::Instance() {
    static OptionsProvider instance;
    return instance;
}

bool OptionsProvider::GameCompleted() const {
    return GetValueOrDefaultAs(GameCompletedName, false);
}
void OptionsProvider::SetGameCompleted(bool value) {
    Save(GameCompletedName, value);
}

bool OptionsProvider::TutorialCompleted() const {
    return GetValueOrDefaultAs(TutorialCompletedName, false);
}
void OptionsProvider::SetTutorialCompleted(bool value) {
    Save(TutorialCompletedName, value);
}

int32_t OptionsProvider::MinNumber() const {
    return GetValueOrDefaultAs<int32_t>(MinNumberName, 2);
}
void OptionsProvider::SetMinNumber(int32_t value) {
    Save(MinNumberName, value);
}

int32_t OptionsProvider::MaxNumber() const {
    // The default is the lowest value that PlayerInfo::Load accepts as the largest number.
    return GetValueOrDefaultAs<int32_t>(MaxNumberName, 10);
}
void OptionsProvider::SetMaxNumber(int32_t value) {
    Save(MaxNumberName, value);
}

std::string OptionsProvider::ActivityIdPairs() const {
    // The type is spelled out because the literal alone would not be deduced as std::string.
    return GetValueOrDefaultAs<std::string>(ActivityIdPairsName, "");
}
void OptionsProvider::SetActivityIdPairs(const std::string& value) {
    Save(ActivityIdPairsName, value);
}

std::string OptionsProvider::CheckBoxesData() const {
    return GetValueOrDefaultAs<std::string>(CheckBoxesDataName, "");
}
void OptionsProvider::SetCheckBoxesData(const std::string& value) {
    Save(CheckBoxesDataName, value);
}

std::string OptionsProvider::CompletedTasks() const {
    return GetValueOrDefaultAs<std::string>(CompletedTasksName, "");
}
void OptionsProvider::SetCompletedTasks(const std::string& value) {
    Save(CompletedTasksName, value);
}

}  // namespace ss
