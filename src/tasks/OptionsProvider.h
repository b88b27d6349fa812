#pragma once
// The game's persisted values: the player's progress and choices, as PlayerInfo keeps them between launches.

#include <string>

#include "shell/OptionsProviderBase.h"

namespace ss {

class OptionsProvider : public OptionsProviderBase {
  public:
    /// The one instance, created on first use. It holds no values itself: every read goes to the
    /// current preferences store.
    static OptionsProvider& Instance();

    bool GameCompleted() const;
    void SetGameCompleted(bool value);
    bool TutorialCompleted() const;
    void SetTutorialCompleted(bool value);
    int32_t MinNumber() const;
    void SetMinNumber(int32_t value);
    int32_t MaxNumber() const;
    void SetMaxNumber(int32_t value);
    /// JSON object: form member name -> id of the last completed task of that form.
    std::string ActivityIdPairs() const;
    void SetActivityIdPairs(const std::string& value);
    /// JSON object: form member name -> enabled, in display order.
    std::string CheckBoxesData() const;
    void SetCheckBoxesData(const std::string& value);
    /// JSON array of {"form": member name, "id": task id}: every completed task, in completion order.
    std::string CompletedTasks() const;
    void SetCompletedTasks(const std::string& value);

    static constexpr const char* GameCompletedName = "GameCompletedName";
    static constexpr const char* TutorialCompletedName = "TutorialCompletedName";
    static constexpr const char* MinNumberName = "MinNumberName";
    static constexpr const char* MaxNumberName = "MaxNumberName";
    static constexpr const char* ActivityIdPairsName = "ActivityIdPairsName";
    static constexpr const char* CheckBoxesDataName = "CheckBoxesDataName";
    static constexpr const char* CompletedTasksName = "CompletedTasksName";
};

}  // namespace ss
