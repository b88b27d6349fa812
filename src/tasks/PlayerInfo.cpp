/*
 * Holds the player's progress and settings in one lazily created object and moves them between
 * memory and `OptionsProvider`. `Load` takes over the stored values, corrects the number range and
 * parses the form and completion records from JSON; `Save` turns those records back into JSON and
 * writes them with the plain values. `ResetData` saves by itself and then tells its listeners,
 * while the adders leave saving to the caller. The list of completed tasks and the set of their
 * keys describe the same records, so they have to change together.
 */
#include "tasks/PlayerInfo.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/Preferences.h"
#include "tasks/OptionsProvider.h"
#include "tasks/ProblemForms.h"

namespace ss {

// A function-local static is built on first use, so the slot is ready even for a caller that runs
// during the static initialisation of another file.
std::unique_ptr<PlayerInfo>& PlayerInfo::Slot() {
    static std::unique_ptr<PlayerInfo> instance;
    return instance;
}

PlayerInfo& PlayerInfo::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // The slot is filled before `Load` runs, so a nested call to `Instance` would get this
        // object instead of creating a second one.
        slot.reset(new PlayerInfo());
        slot->Load();
    }
    return *slot;
}

void PlayerInfo::ResetInstance() {
    Slot().reset();
}

std::vector<CheckBoxesData> PlayerInfo::DefaultCheckBoxData() {
    std::vector<CheckBoxesData> boxes;
    // The static_assert beside the table guarantees exactly one row for each position, which is
    // why the returned pointer is dereferenced without a test.
    for (std::size_t position = 0; position < kProblemForms.size(); ++position)
        boxes.push_back({ProblemFormAtDefaultPosition(static_cast<int>(position))->form, true});
    return boxes;
}

// --- load and save ---

void PlayerInfo::Load() {
    OptionsProvider& options = OptionsProvider::Instance();
    tutorialCompleted = options.TutorialCompleted();
    gameCompleted = options.GameCompleted();
    minNumber = options.MinNumber();
    maxNumber = options.MaxNumber();
    // The largest number is settled first because the smallest is checked against it: with 25 and
    // 12 stored, 25 becomes 10, then 12 exceeds 10 and becomes 2.
    if (maxNumber < 10 || maxNumber > 20) {
        Log::Warning("PlayerInfo: the stored largest number " + std::to_string(maxNumber) +
                     " is outside 10 to 20; 10 is used");
        maxNumber = DEFAULT_MAX_NUMBER;
    }
    if (minNumber < 0 || minNumber > maxNumber) {
        Log::Warning("PlayerInfo: the stored smallest number " + std::to_string(minNumber) +
                     " is outside 0 to " + std::to_string(maxNumber) + "; 2 is used");
        minNumber = 2;
    }
    LoadCompletedTasks(options.CompletedTasks());
    LoadCheckBoxes(options.CheckBoxesData());
    const bool anyOn = std::any_of(checkBoxesData.begin(), checkBoxesData.end(),
                                   [](const CheckBoxesData& record) { return record.Value(); });
    // An empty list is left alone: `CheckBoxData` fills it with the defaults when it is asked for,
    // and `front()` needs an element.
    if (!checkBoxesData.empty() && !anyOn) {
        // As the forms dialog does when the last form is switched off.
        checkBoxesData.front().SetValue(true);
        Log::Warning("PlayerInfo: every stored form is switched off; " +
                     std::string(ActivityName(checkBoxesData.front().Key())) + " is switched on");
    }
}

std::size_t PlayerInfo::DropCompletedTasks(const std::function<bool(Activities, int32_t)>& unknown) {
    const std::size_t before = completedTasksData.size();
    completedTasksData.erase(
        std::remove_if(completedTasksData.begin(), completedTasksData.end(),
                       [&](const ActivityIdPair& record) {
                           if (!unknown(record.Key(), record.Value())) return false;
                           // The key has to go with the record; left behind, it would make
                           // `AddCompletedTaskData` refuse the same task later.
                           completedKeys.erase(CompletionKey(record.Key(), record.Value()));
                           return true;
                       }),
        completedTasksData.end());
    const std::size_t dropped = before - completedTasksData.size();
    if (dropped > 0)
        Log::Warning("PlayerInfo: dropped " + std::to_string(dropped) +
                     " stored completed tasks that name no task of the database");
    return dropped;
}

void PlayerInfo::LoadCheckBoxes(const std::string& text) {
    checkBoxesData.clear();
    auto json = JsonValue::Parse(text);
    // Text that is no JSON object leaves the list empty, which `CheckBoxData` later turns into the
    // defaults.
    if (!json || !json->IsObject()) return;
    for (const auto& [name, value] : json->Members()) {
        auto activity = ActivityFromName(name);
        if (!activity || !IsProblemForm(*activity) || !value.IsBool()) {
            Log::Warning("PlayerInfo: skipped the stored form record '" + name + "'");
            continue;
        }
        AddCheckBoxData(*activity, value.AsBool());
    }
}

void PlayerInfo::LoadCompletedTasks(const std::string& text) {
    completedTasksData.clear();
    completedKeys.clear();
    completedSinceStart = 0;
    // An empty text counts as no completions and passes without a warning.
    if (text.empty()) return;
    auto json = JsonValue::Parse(text);
    if (!json || !json->IsArray()) {
        Log::Warning("PlayerInfo: the stored completed tasks cannot be read");
        return;
    }
    for (const JsonValue& record : json->Elements()) {
        auto activity = ActivityFromName(record.GetString("form"));
        if (!activity || !IsProblemForm(*activity) || !record.HasMemberOf("id", JsonValue::Kind::Integer)) {
            Log::Warning("PlayerInfo: skipped the stored completed task " + record.Dump());
            continue;
        }
        // While the flag is set, `AddCompletedTaskData` leaves `completedSinceStart` alone, so
        // restored records do not count as new completions.
        loading = true;
        AddCompletedTaskData(*activity, record.GetInt("id", -1));
        loading = false;
    }
}

void PlayerInfo::Save() {
    // One save is one transaction: after a crash the file holds all of these values or none of them.
    PreferencesStore::Batch batch(Preferences::Store());
    OptionsProvider& options = OptionsProvider::Instance();
    options.SetGameCompleted(gameCompleted);
    options.SetTutorialCompleted(tutorialCompleted);
    options.SetMinNumber(minNumber);
    options.SetMaxNumber(maxNumber);
    options.SetActivityIdPairs(ActivityIdPairsJson());
    options.SetCheckBoxesData(CheckBoxesJson());
    options.SetCompletedTasks(CompletedTasksJson());
}

std::string PlayerInfo::CheckBoxesJson() const {
    JsonValue object = JsonValue::MakeObject();
    for (const CheckBoxesData& record : checkBoxesData) {
        object.Set(ActivityName(record.Key()), record.Value());
    }
    return object.Dump();
}

// Keeps one id per form: completing task 3 and then task 9 of a form leaves just 9. The full list
// goes through `CompletedTasksJson`.
std::string PlayerInfo::ActivityIdPairsJson() const {
    // A later record of a form replaces the member of an earlier one, keeping the member's place.
    JsonValue object = JsonValue::MakeObject();
    for (const ActivityIdPair& record : completedTasksData) {
        object.Set(ActivityName(record.Key()), record.Value());
    }
    return object.Dump();
}

std::string PlayerInfo::CompletedTasksJson() const {
    JsonValue array = JsonValue::MakeArray();
    for (const ActivityIdPair& record : completedTasksData) {
        JsonValue entry = JsonValue::MakeObject();
        entry.Set("form", std::string(ActivityName(record.Key())));
        entry.Set("id", record.Value());
        array.Append(std::move(entry));
    }
    return array.Dump();
}

// The number range and the form records survive a reset. Saving comes before the event, so
// listeners run when the cleared state has already been handed to the options.
void PlayerInfo::ResetData() {
    completedTasksData.clear();
    completedKeys.clear();
    completedSinceStart = 0;
    tutorialCompleted = false;
    gameCompleted = false;
    Save();
    if (Reseted.Count() > 0) Reseted.Raise();
    Log::Info("PlayerInfo: Data reseted!");
}

// --- forms, tasks, range ---

const std::vector<CheckBoxesData>& PlayerInfo::CheckBoxData() {
    if (checkBoxesData.empty()) checkBoxesData = DefaultCheckBoxData();
    return checkBoxesData;
}

// An existing record is changed in place, so switching a form off and on again does not move it in
// the selection order.
void PlayerInfo::AddCheckBoxData(Activities activity, bool isChecked) {
    auto it = std::find_if(checkBoxesData.begin(), checkBoxesData.end(),
                           [&](const CheckBoxesData& record) { return record.Key() == activity; });
    if (it != checkBoxesData.end()) {
        it->SetValue(isChecked);
        return;
    }
    checkBoxesData.emplace_back(activity, isChecked);
}

void PlayerInfo::AddCompletedTaskData(Activities activity, int32_t id) {
    // `insert` tells whether the key was new, which tests for a duplicate and records the key in
    // one step, without walking the list.
    if (!completedKeys.insert(CompletionKey(activity, id)).second) return;
    completedTasksData.emplace_back(activity, id);
    if (!loading) ++completedSinceStart;
}

// Puts the form in the upper 32 bits and the id in the lower 32, so different pairs get different
// keys: form 2 with id 7 gives 2 x 2^32 + 7 = 8589934599. The id is made unsigned first, because a
// negative one would otherwise spread its sign bits over the form.
std::uint64_t PlayerInfo::CompletionKey(Activities activity, int32_t id) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(activity)) << 32) |
           static_cast<std::uint32_t>(id);
}

// `Load` accepts a largest number such as 12, which has no range of its own and reads as Ten here.
PlayerInfo::Ranges PlayerInfo::NumberRange() const {
    switch (maxNumber) {
        case 15:
            return Ranges::Fifteen;
        case 20:
            return Ranges::Twenty;
        default:
            return Ranges::Ten;
    }
}

void PlayerInfo::SetNumberRange(Ranges value) {
    auto step = static_cast<int32_t>(value);
    if (step < 0 || step > 2) return;
    maxNumber = 10 + 5 * step;
}

// --- reset event ---

PlayerInfo::ResetedEvent::Id PlayerInfo::ResetedEvent::Add(std::function<void()> listener) {
    // Ids count up and a removed listener's id is not handed out again, so a stale id cannot
    // remove a newer listener.
    Id id = nextId++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void PlayerInfo::ResetedEvent::Remove(Id id) {
    auto it = std::find_if(listeners.begin(), listeners.end(),
                           [&](const auto& entry) { return entry.first == id; });
    if (it != listeners.end()) listeners.erase(it);
}

void PlayerInfo::ResetedEvent::Raise() const {
    // Walk a copy: a listener may add or remove listeners; those removed meanwhile are skipped.
    auto snapshot = listeners;
    // If listener 1 removes listener 2, then 2 does not run; a listener that 1 adds waits for the
    // next raise.
    for (const auto& entry : snapshot) {
        const auto id = entry.first;
        // The reference points into the copy, so a listener that removes itself does not destroy
        // the function while it is running.
        const auto& listener = entry.second;
        bool stillThere = std::any_of(listeners.begin(), listeners.end(),
                                      [id = id](const auto& entry) { return entry.first == id; });
        // Calling an empty `std::function` would throw, so such an entry is passed over.
        if (stillThere && listener) listener();
    }
}

}  // namespace ss
