#pragma once
// The process-wide task database manager: finds the database, indexes each form's tasks by id, hands
// every timing file to the karaoke, and chooses the next task: the first not yet completed task of the
// first enabled form, in the order of the form records and of the database lists.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "tasks/ActivityIdPair.h"
#include "tasks/CheckBoxesData.h"
#include "tasks/DataBase.h"
#include "tasks/GameTask.h"
#include "tasks/Task.h"

namespace ss {

class DataManager {
  public:
    static constexpr std::string_view PathToDatabase = "Data/DataBase";

    /// The one manager; the first call creates it and runs `Load`.
    static DataManager& Instance();
    /// Drops the manager (tests); task pointers handed out before dangle afterwards.
    static void ResetInstance();
    /// Drops the completed tasks of the current player's progress that name no task of the database;
    /// run when the database is read, and again when another child's progress takes its place.
    void DropUnknownCompletedTasks();

    /// The database component of the template at "Data/DataBase" (its prototype: never placed in the
    /// scene), or nullptr with the error "DataManager: failed to find database". Looked up again when the
    /// prototype has gone with a scene change.
    DataBase* Database();

    /// Rebuilds the six maps from the database and parses every task's timing files. After a switch of the
    /// content language the database is first read again from that language's document.
    void Load();
    /// True when the content language has changed since the last Load: the next Load or choice reads the
    /// new language's database. The task handed out last stays valid until the next switch after it (its
    /// database is kept); other tasks of earlier databases do not.
    bool IsStale() const;

    /// The tasks of a form in database order, restricted to `indexes` like GetTasksByIndexes; empty for a
    /// value that is no form.
    std::vector<Task*> GetRange(Activities activities, const std::vector<int32_t>* indexes = nullptr);
    /// All `tasks` when `indexes` is absent or empty; otherwise the task at each position in `indexes`, in
    /// that order, skipping positions outside `tasks`.
    static std::vector<Task*> GetTasksByIndexes(const std::vector<Task*>& tasks,
                                                const std::vector<int32_t>* indexes = nullptr);

    /// The next task, or nullptr. `tasks` is a module's subset (nullptr: every task of the enabled forms).
    /// When everything on offer is completed the player's progress is reset, both completion flags set,
    /// and the choice made once more over the player's own forms; when that finds nothing either, an
    /// error is logged and nullptr returned. A missing, damaged or partly read database never resets the
    /// progress: it gives nullptr. Linear in tasks plus completion records.
    Task* GetTaskFor(const std::vector<CheckBoxesData>& boxesData,
                     const std::vector<ActivityIdPair>& completedTasksData,
                     const std::vector<GameTask>* tasks = nullptr);

    /// The task of a form with this id, handed out (see IsStale), or nullptr.
    Task* Find(Activities form, int32_t id);
    /// True when the database holds a task of a form with this id; hands nothing out.
    bool Holds(Activities form, int32_t id);

  private:
    DataManager() = default;
    /// Tasks of one form by id, enumerated in the order they were added.
    struct TaskMap {
        std::vector<Task*> ordered;
        std::unordered_map<int32_t, Task*> byId;
        void Clear() {
            ordered.clear();
            byId.clear();
        }
    };
    TaskMap* MapOf(Activities form);
    /// Reloads when the database component the maps point into is gone.
    void EnsureLoaded();
    void DropDatabase();
    /// Notes that `task` (of the current database) is handed out, so its database outlives a switch.
    Task* Served(Task* task);
    Task* Choose(const std::vector<CheckBoxesData>& boxesData,
                 const std::vector<ActivityIdPair>& completedTasksData, const std::vector<GameTask>* tasks);

    std::array<TaskMap, kProblemForms.size()> maps;  // by form, as the database's lists
    Handle<DataBase> dataBase;
    Handle<DataBase> loadedFrom;        // the component the maps were built from
    Handle<DataBase> served;            // the database of the task last handed out (GetTaskFor, Find)
    Handle<Node> retired;               // the one database of an earlier language still kept
    std::uint32_t languageVersion = 0;  // ContentLanguage::Version() of the last Load

    static std::unique_ptr<DataManager>& Slot();
};

}  // namespace ss
