#pragma once
// The process-wide record of the player's progress and choices: completed tasks, enabled forms, the number
// range and two completion flags. Changes stay in memory until `Save`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tasks/ActivityIdPair.h"
#include "tasks/CheckBoxesData.h"

namespace ss {

class PlayerInfo {
  public:
    enum class Ranges : int32_t { Ten = 0, Fifteen = 1, Twenty = 2 };
    static constexpr int32_t DEFAULT_MAX_NUMBER = 10;

    /// The one instance; the first call creates it and runs `Load`.
    static PlayerInfo& Instance();
    /// Drops the instance, so that the next `Instance` starts afresh from the store. For the application's
    /// start-up and for tests; references to the old instance dangle afterwards.
    static void ResetInstance();

    /// Restores the flags, numbers, form records and completed tasks from the options. Values outside their
    /// domain are replaced, each kind with one warning: a largest number outside 10 to 20 by 10, a
    /// smallest number outside 0 to the largest by 2, form records that switch every form off by the
    /// same records with the first form switched on.
    void Load();
    /// Writes every value to the options as one transaction of the preferences store.
    void Save();
    /// Clears the completed tasks and both flags, saves, raises `Reseted`, logs "PlayerInfo: Data reseted!".
    void ResetData();

    /// The form records in display and selection order; an empty list is first filled with the defaults.
    const std::vector<CheckBoxesData>& CheckBoxData();
    void SetCheckBoxData(const std::vector<CheckBoxesData>& data) { checkBoxesData = data; }
    /// Sets the flag of the form's record, or appends a record. Does not save.
    void AddCheckBoxData(Activities activity, bool isChecked);

    const std::vector<ActivityIdPair>& CompletedTasksData() const { return completedTasksData; }
    /// Appends the record unless the same (form, id) is already there. Does not save.
    void AddCompletedTaskData(Activities activity, int32_t id);
    /// Removes the completion records for which `unknown` is true, with one warning giving their number.
    /// Does not save. Returns the number removed.
    std::size_t DropCompletedTasks(const std::function<bool(Activities, int32_t)>& unknown);

    bool TutorialComplete() const { return tutorialCompleted; }
    void SetTutorialComplete(bool value) { tutorialCompleted = value; }
    bool GameComplete() const { return gameCompleted; }
    void SetGameComplete(bool value) { gameCompleted = value; }

    /// 10 -> Ten, 15 -> Fifteen, 20 -> Twenty, anything else -> Ten.
    Ranges NumberRange() const;
    /// Sets the largest number to 10 + 5 x value; a value outside the enumeration is ignored.
    void SetNumberRange(Ranges value);
    int32_t GetMaxNumber() const { return maxNumber; }

    bool ShowExternalLinks() const { return showExternalLinks; }
    void SetShowExternalLinks(bool value) { showExternalLinks = value; }
    const std::string& ShortName() const { return shortName; }
    void SetShortName(std::string value) { shortName = std::move(value); }
    const std::string& BuildName() const { return buildName; }
    void SetBuildName(std::string value) { buildName = std::move(value); }

    /// Raised by `ResetData`.
    class ResetedEvent {
      public:
        using Id = int;
        Id Add(std::function<void()> listener);
        void Remove(Id id);
        size_t Count() const { return listeners.size(); }

      private:
        friend class PlayerInfo;
        void Raise() const;
        std::vector<std::pair<Id, std::function<void()>>> listeners;
        Id nextId = 1;
    };
    ResetedEvent Reseted;

    /// The default form records, all enabled, in selection order.
    static std::vector<CheckBoxesData> DefaultCheckBoxData();

  private:
    PlayerInfo() = default;
    void LoadCheckBoxes(const std::string& text);
    void LoadCompletedTasks(const std::string& text);
    std::string CheckBoxesJson() const;
    std::string ActivityIdPairsJson() const;
    std::string CompletedTasksJson() const;

    std::vector<CheckBoxesData> checkBoxesData;
    std::vector<ActivityIdPair> completedTasksData;   // no duplicates, in completion order
    std::unordered_set<std::uint64_t> completedKeys;  // CompletionKey of every record above
    bool tutorialCompleted = false;
    bool gameCompleted = false;
    int32_t minNumber = 2;  // stored and restored only
    int32_t maxNumber = DEFAULT_MAX_NUMBER;
    bool showExternalLinks = false;
    std::string shortName;
    std::string buildName;

    static std::uint64_t CompletionKey(Activities activity, int32_t id);
    static std::unique_ptr<PlayerInfo>& Slot();
};

}  // namespace ss
