#pragma once
// The game's persisted values: the player's progress and choices, as PlayerInfo keeps them between launches.
// Every value here is the current child's own (see ChildProfiles): the names are scoped on each read and
// write.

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

    /// Whether missed tasks come back until answered right twice in a row (off by default). Not part of
    /// the player's progress: a reset keeps it.
    bool PractiseMissed() const;
    void SetPractiseMissed(bool value);

    // --- the options a parent sets for each child ---

    /// Size of the equation and the answer box, in percent: 100, 125 or 150 (default 100).
    int32_t TextSize() const;
    void SetTextSize(int32_t percent);
    static constexpr int32_t TextSizes[] = {100, 125, 150};
    /// Whether the range follows the child's answers (off by default), and the ranges it keeps between
    /// (as `PlayerInfo::Ranges` values, 0 to 2; defaults the whole span).
    bool FollowChild() const;
    void SetFollowChild(bool value);
    int32_t LowestRange() const;
    void SetLowestRange(int32_t value);
    int32_t HighestRange() const;
    void SetHighestRange(int32_t value);
    /// The last move of the range, as JSON {"at": ms since 1970, "to": max number, "right", "of"}; empty
    /// when the range never moved by itself.
    std::string RangeMove() const;
    void SetRangeMove(const std::string& value);
    /// The last move of another child's range (for the report of that child).
    std::string RangeMoveOf(int32_t child) const;

    static constexpr const char* TextSizeName = "TextSizeName";
    static constexpr const char* FollowChildName = "FollowChildName";
    static constexpr const char* LowestRangeName = "LowestRangeName";
    static constexpr const char* HighestRangeName = "HighestRangeName";
    static constexpr const char* RangeMoveName = "RangeMoveName";
    static constexpr const char* GameCompletedName = "GameCompletedName";
    static constexpr const char* TutorialCompletedName = "TutorialCompletedName";
    static constexpr const char* MinNumberName = "MinNumberName";
    static constexpr const char* MaxNumberName = "MaxNumberName";
    static constexpr const char* ActivityIdPairsName = "ActivityIdPairsName";
    static constexpr const char* CheckBoxesDataName = "CheckBoxesDataName";
    static constexpr const char* CompletedTasksName = "CompletedTasksName";
    static constexpr const char* PractiseMissedName = "PractiseMissedName";
};

}  // namespace ss
