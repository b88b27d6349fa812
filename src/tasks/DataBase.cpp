#include "tasks/DataBase.h"

#include <array>
#include <memory>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/data/JsonValue.h"
#include "resources/ResourcesLoaderBase.h"
#include "tasks/ContentLanguage.h"

namespace ss {
namespace {

// Before the application entry exists (the start-up scene) the built-in resources serve directly.
template <class T>
T* LoadResource(std::string_view path) {
    if (ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared()) return loader->Load<T>(path);
    return Resources::Load<T>(path);
}

/// The resource named at `paths[k]`; nothing for a missing or empty name. `where` names the task in the
/// warning about a resource that cannot be loaded.
template <class T, class Where>
Handle<T> LoadNamed(JsonView paths, std::size_t k, const Where& where, const char* kind) {
    const std::string_view path = paths.At(k).AsStringView();
    if (path.empty()) return {};
    T* resource = LoadResource<T>(path);
    if (!resource)
        Log::Warning("DataBase: can't load " + std::string(kind) + " '" + std::string(path) + "' of " +
                     where());
    return resource;
}

/// Clips and timing files the lists hold that are still loaded.
std::size_t LiveResources(const DataBase::Lists& lists) {
    std::size_t live = 0;
    for (const std::vector<Task>& list : lists)
        for (const Task& task : list) {
            for (const Handle<AudioClip>& clip : task.Audio()) live += clip ? 1 : 0;
            for (const Handle<TextAsset>& timing : task.GetAudioTask().GetTimingsData())
                live += timing ? 1 : 0;
        }
    return live;
}

}  // namespace

/// The tasks a template last read, as read (no task initialised yet), and the document they came from.
/// The prototype goes with every change of scene; built again from the same document, whose clips and
/// timing files are all still loaded, it takes a copy instead of reading the document once more.
struct DataBase::LastRead {
    Handle<TextAsset> document;
    Lists lists;
    std::size_t resources = 0;  // LiveResources(lists) when read
};

void DataBase::RegisterTemplate() {
    auto last = std::make_shared<LastRead>();
    Resources::RegisterTemplate(std::string(TemplatePath), [last](Node& root) {
        DataBase& dataBase = root.AddComponent<DataBase>();
        const std::string path = ContentLanguage::Localize(DocumentPath);
        TextAsset* document = LoadResource<TextAsset>(path);
        if (!document) {
            Log::Error("DataBase: can't load the document '" + path + "'");
            return;
        }
        if (last->document.Get() == document && LiveResources(last->lists) == last->resources) {
            dataBase.lists = last->lists;
            return;
        }
        dataBase.ReadDocument(document->Text());
        last->document = document;
        last->lists = dataBase.lists;
        last->resources = LiveResources(last->lists);
    });
}

std::string_view DataBase::ListName(Activities form) {
    const ProblemForm* row = FindProblemForm(form);
    return row ? row->list : std::string_view();
}

std::vector<Task>* DataBase::ListOf(Activities form) {
    return FindProblemForm(form) ? &lists[static_cast<std::size_t>(form)] : nullptr;
}

void DataBase::ReadDocument(std::string_view text) {
    for (std::vector<Task>& list : lists) list.clear();
    std::string reason;
    const std::optional<JsonValue> document = JsonValue::Parse(text, &reason);
    if (!document || !document->IsObject()) {
        Log::Error("DataBase: the database document is not a JSON object" +
                   (reason.empty() ? "" : ": " + reason));
        return;
    }
    const JsonView root = document->View();
    for (const ProblemForm& form : kProblemForms) {
        const std::string_view listName = form.list;
        const JsonView records = root.Get(listName);
        if (!records.IsArray()) {
            Log::Error("DataBase: the database document has no list '" + std::string(listName) + "'");
            continue;
        }
        std::vector<Task>& list = *ListOf(form.form);
        list.reserve(records.Size());
        for (std::size_t i = 0; i < records.Size(); ++i) {
            const JsonView record = records.At(i);
            const auto where = [&] { return std::string(listName) + "[" + std::to_string(i) + "]"; };
            const std::string_view activityName = record.Get("activity").AsStringView();
            const std::string_view typeName = record.Get("type").AsStringView();
            const std::optional<Activities> activity = ActivityFromName(activityName);
            const std::optional<TaskTypes> type = TaskTypeFromName(typeName);
            if (!record.HasMemberOf("id", JsonValue::Kind::Integer) || !activity ||
                !IsProblemForm(*activity) || !type) {
                Log::Error("DataBase: task " + where() + " has no integer id, or an unknown activity '" +
                           std::string(activityName) + "' or type '" + std::string(typeName) +
                           "'; it is left out");
                continue;
            }
            const JsonView clips = record.Get("clips");
            const JsonView timings = record.Get("timings");
            TaskAudio audio(LoadNamed<AudioClip>(clips, 0, where, "clip"),
                            LoadNamed<AudioClip>(clips, 1, where, "clip"),
                            LoadNamed<AudioClip>(clips, 2, where, "clip"));
            for (std::size_t k = 0; k < TaskAudio::TIMINGS_COUNT; ++k)
                audio.GetTimingsData()[k] = LoadNamed<TextAsset>(timings, k, where, "timing file");
            const JsonView iconList = record.Get("icons");
            std::vector<std::string> icons;
            icons.reserve(iconList.Size());
            for (std::size_t k = 0; k < iconList.Size(); ++k) icons.push_back(iconList.At(k).AsString());
            Task task(*activity, *type, std::move(audio), record.GetString("text"), icons);
            task.id = record.GetInt("id", Task::INVALID_VALUE);
            list.push_back(std::move(task));
        }
    }
}

}  // namespace ss
