#include "tasks/DataManager.h"

#include <string>
#include <unordered_set>

#include "platform/assets/ObjectTemplate.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "resources/ResourcesLoaderBase.h"
#include "tasks/ContentLanguage.h"
#include "tasks/PlayerInfo.h"
#include "tasks/TimingFiles.h"

namespace ss {
namespace {

// Packs form and id into one key, the form in the upper 32 bits: form value 2 with id 5 gives
// 0x200000005. Ids need only be unique within a form.
uint64_t CompletionKey(Activities form, int32_t id) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(form)) << 32) | static_cast<uint32_t>(id);
}

}  // namespace

std::unique_ptr<DataManager>& DataManager::Slot() {
    static std::unique_ptr<DataManager> slot;
    return slot;
}

DataManager& DataManager::Instance() {
    std::unique_ptr<DataManager>& slot = Slot();
    if (!slot) {
        // The constructor is private, so std::make_unique cannot be used here. The slot is filled
        // before Load runs, so a call to Instance during Load would get this object instead of
        // starting another.
        slot.reset(new DataManager());
        slot->Load();
    }
    return *slot;
}

void DataManager::ResetInstance() {
    Slot().reset();
}

DataBase* DataManager::Database() {
    if (dataBase) return dataBase.Get();
    // The application registers no other template at this path; without one the database is the
    // installed document's.
    if (!Resources::HasTemplate(PathToDatabase)) DataBase::RegisterTemplate();
    ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared();
    const ObjectTemplate* found = loader ? loader->Load<ObjectTemplate>(PathToDatabase)
                                         : Resources::Load<ObjectTemplate>(PathToDatabase);
    DataBase* component = found ? found->Prototype().GetComponent<DataBase>() : nullptr;
    if (!component) {
        Log::Error("DataManager: failed to find database");
        return nullptr;
    }
    // Only a successful lookup is remembered; after a failure the next call searches again.
    dataBase = component;
    return component;
}

DataManager::TaskMap* DataManager::MapOf(Activities form) {
    return FindProblemForm(form) ? &maps[static_cast<std::size_t>(form)] : nullptr;
}

void DataManager::Load() {
    for (TaskMap& map : maps) map.Clear();
    loadedFrom.Reset();
    if (languageVersion != ContentLanguage::Version()) DropDatabase();
    languageVersion = ContentLanguage::Version();
    DataBase* db = Database();
    if (!db) return;
    loadedFrom = db;
    // A damaged document offers nothing; the progress stays as stored until a database can be read.
    if (!db->Usable()) return;
    for (const ProblemForm& row : kProblemForms) {
        TaskMap& map = *MapOf(row.form);
        for (Task& task : *db->ListOf(row.form)) {
            if (!map.byId.emplace(task.Id(), &task).second) {
                Log::Warning("DataManager: task id " + std::to_string(task.Id()) + " appears twice in " +
                             std::string(row.list) + "; the later task is left out");
                continue;
            }
            map.ordered.push_back(&task);
        }
    }
    DropUnknownCompletedTasks();
    for (const ProblemForm& row : kProblemForms) {
        for (Task& task : *db->ListOf(row.form)) {
            const std::string name = task.GetTaskName();
            const TaskAudio::Timings& timings = task.GetAudioTask().GetTimingsData();
            for (std::size_t k = 0; k < timings.size(); ++k)
                TimingFiles::Parse(timings[k].Get(), name + "/Audio" + std::to_string(k + 1));
        }
    }
}

void DataManager::EnsureLoaded() {
    if (!loadedFrom || IsStale()) Load();
}

bool DataManager::IsStale() const {
    return languageVersion != ContentLanguage::Version();
}

void DataManager::DropDatabase() {
    DataBase* db = dataBase.Get();
    dataBase.Reset();
    if (!db) return;
    // Moving the prototype out of its holder makes the template build a new one from the current
    // language's document. The task on screen is the one last handed out, and it (and its answer) stays
    // valid until the next choice: the database it came from is kept, inactive, and every other database
    // of an earlier language goes. So however often the language changes, one old database at most lives.
    Engine* engine = Engine::Current();
    Node* holder = db->GetNode().Parent();
    Node* const keep = served ? &served->GetNode() : nullptr;
    if (Node* old = retired.Get(); old && engine && (!keep || keep->Parent() != old)) {
        engine->Destroy(*old);
        retired.Reset();
    }
    if (keep == &db->GetNode()) {
        Node& node = Node::Create("DataBase (previous language)");
        node.SetActive(false);
        db->GetNode().SetParent(&node);
        retired = node;
    } else if (engine) {
        engine->Destroy(db->GetNode());
    }
    if (engine && holder && holder->ChildCount() == 0) engine->Destroy(*holder);
}
Task* DataManager::Find(Activities form, int32_t id) {
    EnsureLoaded();
    TaskMap* map = MapOf(form);
    if (!map) return nullptr;
    const auto found = map->byId.find(id);
    return found == map->byId.end() ? nullptr : Served(found->second);
}

bool DataManager::Holds(Activities form, int32_t id) {
    EnsureLoaded();
    const TaskMap* map = MapOf(form);
    return map && map->byId.count(id) > 0;
}

Task* DataManager::Served(Task* task) {
    if (task) served = loadedFrom;
    return task;
}

std::vector<Task*> DataManager::GetTasksByIndexes(const std::vector<Task*>& tasks,
                                                  const std::vector<int32_t>* indexes) {
    // With three tasks, the positions {2, 0, 2, 9} give the third, the first and the third again;
    // 9 is skipped and repeats are kept.
    if (!indexes || indexes->empty()) return tasks;
    std::vector<Task*> out;
    out.reserve(indexes->size());
    for (int32_t index : *indexes)
        if (index >= 0 && static_cast<std::size_t>(index) < tasks.size())
            out.push_back(tasks[static_cast<std::size_t>(index)]);
    return out;
}

std::vector<Task*> DataManager::GetRange(Activities activities, const std::vector<int32_t>* indexes) {
    EnsureLoaded();
    TaskMap* map = MapOf(activities);
    if (!map) return {};
    // Positions refer to the list after repeated ids were left out, not to the raw database list.
    return GetTasksByIndexes(map->ordered, indexes);
}

void DataManager::DropUnknownCompletedTasks() {
    // Stored progress may name tasks this database does not hold (another version): each would show a
    // star for nothing. A database read only in part cannot tell, so its gaps drop nothing.
    const DataBase* db = loadedFrom.Get();
    if (!db || !db->Whole()) return;
    PlayerInfo::Instance().DropCompletedTasks([this](Activities form, int32_t id) {
        const TaskMap* map = MapOf(form);
        return !map || map->byId.find(id) == map->byId.end();
    });
}

Task* DataManager::GetTaskFor(const std::vector<CheckBoxesData>& boxesData,
                              const std::vector<ActivityIdPair>& completedTasksData,
                              const std::vector<GameTask>* tasks) {
    if (Task* task = Choose(boxesData, completedTasksData, tasks)) return Served(task);
    // Finding nothing in a missing or partly read database says nothing about what the child has done.
    const DataBase* db = loadedFrom.Get();
    if (!db || !db->Whole()) return nullptr;
    PlayerInfo& player = PlayerInfo::Instance();
    {
        // The reset and the two flags reach the file together: a child who quits now keeps the flags.
        PreferencesStore::Batch batch(Preferences::Store());
        player.ResetData();
        player.SetTutorialComplete(true);
        player.SetGameComplete(true);
        player.Save();
    }
    // Once only: with nothing to offer even after the reset, another round would find nothing either.
    if (Task* task = Choose(player.CheckBoxData(), player.CompletedTasksData(), tasks)) return Served(task);
    Log::Error("DataManager: no task to choose from the enabled forms");
    return nullptr;
}

// The outer loop follows the form records, so their order decides between forms; a module's subset
// only narrows what each form offers. If the first record is off and the second form offers ids 3
// and 5 with 3 completed, the result is 5.
Task* DataManager::Choose(const std::vector<CheckBoxesData>& boxesData,
                          const std::vector<ActivityIdPair>& completedTasksData,
                          const std::vector<GameTask>* tasks) {
    EnsureLoaded();
    std::unordered_set<uint64_t> completed;
    completed.reserve(completedTasksData.size());
    for (const ActivityIdPair& record : completedTasksData)
        completed.insert(CompletionKey(record.Key(), record.Value()));
    // The first candidate not completed; candidates are walked in place, never gathered.
    const auto firstOpen = [&](const std::vector<Task*>& candidates) -> Task* {
        for (Task* task : candidates)
            if (completed.empty() || completed.count(CompletionKey(task->Activity(), task->Id())) == 0)
                return task;
        return nullptr;
    };
    for (const CheckBoxesData& record : boxesData) {
        if (!record.Value()) continue;
        TaskMap* map = MapOf(record.Key());
        if (!map) continue;
        if (!tasks) {
            if (Task* task = firstOpen(map->ordered)) return task;
            continue;
        }
        for (const GameTask& entry : *tasks) {
            if (entry.Activity != record.Key()) continue;
            // An entry without positions offers the whole form. The break leaves only the subset
            // loop, so the next form record is still tried.
            if (entry.TasksIndexes.empty()) {
                if (Task* task = firstOpen(map->ordered)) return task;
                break;
            }
            for (int32_t index : entry.TasksIndexes) {
                // A position outside the list is passed over and the next one tried: {7, 1} over
                // three tasks comes down to the second task.
                if (index < 0 || static_cast<std::size_t>(index) >= map->ordered.size()) continue;
                Task* task = map->ordered[static_cast<std::size_t>(index)];
                if (completed.count(CompletionKey(task->Activity(), task->Id())) == 0) return task;
            }
            break;  // only the first entry of the form counts
        }
    }
    return nullptr;
}

}  // namespace ss
