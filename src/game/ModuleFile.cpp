/*
 * Turns JSON text into an ordered list of tasks and, as a separate step, checks task positions
 * against a database document. Parse judges the form and the positions without knowing how long
 * the database lists are, so CheckAgainstDatabase has to run on its tasks before the upper bounds
 * are known to hold. Both stop at the first problem, name a faulty entry by its zero-based index
 * and keep no state between calls.
 */
#include "game/ModuleFile.h"

#include <limits>
#include <optional>

#include "platform/data/JsonValue.h"
#include "tasks/Activities.h"
#include "tasks/DataBase.h"

namespace ss {

namespace {

// Starts from a fresh Result, so entries accepted before the failing one are dropped and the
// caller gets no partial list.
ModuleFile::Result Fail(std::string message) {
    ModuleFile::Result result;
    result.error = std::move(message);
    return result;
}

std::string EntryName(std::size_t index) {
    return "entry " + std::to_string(index);
}

}  // namespace

ModuleFile::Result ModuleFile::Parse(std::string_view text) {
    std::string reason;
    const std::optional<JsonValue> document = JsonValue::Parse(text, &reason);
    if (!document) return Fail("the module file is not valid JSON: " + reason);
    if (!document->IsArray()) return Fail("the module file must be a JSON list of {\"form\", \"indexes\"}");

    Result result;
    const std::vector<JsonValue> entries = document->Elements();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JsonValue& entry = entries[i];
        if (!entry.IsObject()) return Fail(EntryName(i) + " is not an object");
        if (!entry.HasMemberOf("form", JsonValue::Kind::String))
            return Fail(EntryName(i) + " has no \"form\" text");
        const std::string formName = entry.GetString("form");
        // The name has to be known and the form has to be a problem form; the optional is tested
        // first because the second test dereferences it.
        const std::optional<Activities> form = ActivityFromName(formName);
        if (!form || !IsProblemForm(*form))
            return Fail(EntryName(i) + ": \"" + formName + "\" is not a problem form");
        if (!entry.HasMemberOf("indexes", JsonValue::Kind::Array))
            return Fail(EntryName(i) + " has no \"indexes\" list");
        GameTask task;
        task.Activity = *form;
        for (const JsonValue& index : entry.Get("indexes").Elements()) {
            const bool integer = index.GetKind() == JsonValue::Kind::Integer;
            // Anything but an integer becomes -1, so the single range test below refuses wrong
            // kinds, negatives and values above 2147483647, and the later cast to int32_t cannot
            // lose bits.
            const int64_t value = integer ? index.AsInt64(-1) : -1;
            if (value < 0 || value > std::numeric_limits<int32_t>::max())
                return Fail(EntryName(i) + ": indexes must be whole numbers from 0 up, found " +
                            index.Dump());
            task.TasksIndexes.push_back(static_cast<int32_t>(value));
        }
        if (task.TasksIndexes.empty()) return Fail(EntryName(i) + ": \"indexes\" names no task");
        result.tasks.push_back(std::move(task));
    }
    return result;
}

std::string ModuleFile::CheckAgainstDatabase(const std::vector<GameTask>& tasks, std::string_view database) {
    std::string reason;
    const std::optional<JsonValue> document = JsonValue::Parse(database, &reason);
    if (!document || !document->IsObject()) return "the task database cannot be read: " + reason;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const GameTask& task = tasks[i];
        const std::string_view list = DataBase::ListName(task.Activity);
        const JsonValue& entries = document->Get(std::string(list));
        // Anything but an array counts as 0 tasks, so even position 0 is reported. With 40 tasks,
        // positions 0 to 39 pass and 40 is refused.
        const std::size_t count = entries.IsArray() ? entries.Size() : 0;
        for (int32_t index : task.TasksIndexes) {
            if (index >= 0 && static_cast<std::size_t>(index) < count) continue;
            return EntryName(i) + ": position " + std::to_string(index) + " is beyond the " +
                   std::to_string(count) + " tasks of " + std::string(ActivityName(task.Activity));
        }
    }
    return {};
}

}  // namespace ss
