#include "tasks/DataBase.h"

#include <array>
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

constexpr std::array<std::string_view, 6> kListNames{
    "x1plusx2Tasks",       "x1minusx2Tasks",       "x1plusquestionTasks",
    "questionplusx1Tasks", "x1minusquestionTasks", "questionminusx1Tasks",
};

// Before the application entry exists (the start-up scene) the built-in resources serve directly.
template <class T>
T* LoadResource(const std::string& path) {
    if (ResourcesLoaderBase* loader = ResourcesLoaderBase::Shared()) return loader->Load<T>(path);
    return Resources::Load<T>(path);
}

template <class T>
Handle<T> LoadNamed(const JsonValue& paths, std::size_t k, const std::string& where, const char* kind) {
    const std::string path =
        paths.IsArray() && k < paths.Size() ? paths.Elements()[k].AsString() : std::string();
    if (path.empty()) return {};
    T* resource = LoadResource<T>(path);
    if (!resource) Log::Warning("DataBase: can't load " + std::string(kind) + " '" + path + "' of " + where);
    return resource;
}

}  // namespace

void DataBase::RegisterTemplate() {
    Resources::RegisterTemplate(std::string(TemplatePath), [](Node& root) {
        DataBase& dataBase = root.AddComponent<DataBase>();
        const std::string path = ContentLanguage::Localize(DocumentPath);
        const TextAsset* document = LoadResource<TextAsset>(path);
        if (!document) {
            Log::Error("DataBase: can't load the document '" + path + "'");
            return;
        }
        dataBase.ReadDocument(document->Text());
    });
}

std::string_view DataBase::ListName(Activities form) {
    return IsProblemForm(form) ? kListNames[static_cast<std::size_t>(form)] : std::string_view();
}

std::vector<Task>* DataBase::ListOf(Activities form) {
    switch (form) {
        case Activities::X1PLUSX2Type:
            return &x1plusx2Tasks;
        case Activities::X1MINUSX2Type:
            return &x1minusx2Tasks;
        case Activities::X1PLUSQUESTIONType:
            return &x1plusquestionTasks;
        case Activities::QUESTIONPLUSX1Type:
            return &questionplusx1Tasks;
        case Activities::X1MINUSQUESTIONType:
            return &x1minusquestionTasks;
        case Activities::QUESTIONMINUSX1Type:
            return &questionminusx1Tasks;
        default:
            return nullptr;
    }
}

void DataBase::ReadDocument(std::string_view text) {
    for (int form = 0; form < 6; ++form) ListOf(static_cast<Activities>(form))->clear();
    std::string reason;
    const std::optional<JsonValue> document = JsonValue::Parse(text, &reason);
    if (!document || !document->IsObject()) {
        Log::Error("DataBase: the database document is not a JSON object" +
                   (reason.empty() ? "" : ": " + reason));
        return;
    }
    for (int form = 0; form < 6; ++form) {
        const std::string listName(kListNames[static_cast<std::size_t>(form)]);
        if (!document->HasMemberOf(listName, JsonValue::Kind::Array)) {
            Log::Error("DataBase: the database document has no list '" + listName + "'");
            continue;
        }
        std::vector<Task>& list = *ListOf(static_cast<Activities>(form));
        const std::vector<JsonValue> records = document->Get(listName).Elements();
        for (std::size_t i = 0; i < records.size(); ++i) {
            const JsonValue& record = records[i];
            const std::string where = listName + "[" + std::to_string(i) + "]";
            const std::optional<Activities> activity = ActivityFromName(record.GetString("activity"));
            const std::optional<TaskTypes> type = TaskTypeFromName(record.GetString("type"));
            if (!record.HasMemberOf("id", JsonValue::Kind::Integer) || !activity ||
                !IsProblemForm(*activity) || !type) {
                Log::Error("DataBase: task " + where + " has no integer id, or an unknown activity '" +
                           record.GetString("activity") + "' or type '" + record.GetString("type") +
                           "'; it is left out");
                continue;
            }
            const JsonValue clips = record.Get("clips");
            const JsonValue timings = record.Get("timings");
            TaskAudio audio(LoadNamed<AudioClip>(clips, 0, where, "clip"),
                            LoadNamed<AudioClip>(clips, 1, where, "clip"),
                            LoadNamed<AudioClip>(clips, 2, where, "clip"));
            for (std::size_t k = 0; k < TaskAudio::TIMINGS_COUNT; ++k)
                audio.GetTimingsData()[k] = LoadNamed<TextAsset>(timings, k, where, "timing file");
            std::vector<std::string> icons;
            for (const JsonValue& icon : record.Get("icons").Elements()) icons.push_back(icon.AsString());
            Task task(*activity, *type, std::move(audio), record.GetString("text"), icons);
            task.id = record.GetInt("id", Task::INVALID_VALUE);
            list.push_back(std::move(task));
        }
    }
}

}  // namespace ss
