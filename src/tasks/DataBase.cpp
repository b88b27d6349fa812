#include "tasks/DataBase.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "platform/assets/AudioClip.h"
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
    // An empty name is passed over silently, while a name that does not load brings a warning and
    // an empty handle; the task is kept either way. `where` is a callable so that its text is
    // built only for that warning.
    if (path.empty()) return {};
    T* resource = LoadResource<T>(path);
    if (!resource)
        Log::Warning("DataBase: can't load " + std::string(kind) + " '" + std::string(path) + "' of " +
                     where());
    return resource;
}

/// A clip of silence as long as the phrases of `timing` last (and a pause), named `name`: it stands in for a
/// phrase clip that cannot be decoded, so that the phrase's words still light up in their time and the clips
/// after it follow as they would.
Handle<AudioClip> SilentStandIn(std::string_view name, const TextAsset* timing) {
    double seconds = 0;
    if (timing)
        if (const std::optional<JsonValue> document = JsonValue::Parse(timing->Text())) {
            const JsonView phrases = document->View().Get("data");
            for (std::size_t i = 0; i < phrases.Size(); ++i)
                seconds = std::max(seconds, phrases.At(i).Get("end").AsDouble());
        }
    // A little past the last word's end, as a spoken clip's closing pause: the karaoke moves on from a
    // phrase once the clip has played beyond it.
    constexpr int kRate = 16000;
    constexpr double kPause = 0.25;
    const auto frames = static_cast<std::size_t>((std::clamp(seconds, 0.0, 60.0) + kPause) * kRate);
    AudioClip& clip = AssetStore::Create<AudioClip>(std::vector<std::int16_t>(frames, 0), kRate, 1);
    clip.SetName(std::string(name));
    return clip;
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
    bool usable = false;
    bool whole = false;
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
            dataBase.usable = last->usable;
            dataBase.whole = last->whole;
            return;
        }
        dataBase.ReadDocument(document->Text());
        last->document = document;
        last->lists = dataBase.lists;
        last->resources = LiveResources(last->lists);
        last->usable = dataBase.usable;
        last->whole = dataBase.whole;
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
    usable = false;
    whole = false;
    std::string reason;
    const std::optional<JsonValue> document = JsonValue::Parse(text, &reason);
    if (!document || !document->IsObject()) {
        Log::Error("DataBase: the database document is not a JSON object" +
                   (reason.empty() ? "" : ": " + reason));
        return;
    }
    usable = true;
    whole = true;
    const JsonView root = document->View();
    for (const ProblemForm& form : kProblemForms) {
        const std::string_view listName = form.list;
        const JsonView records = root.Get(listName);
        if (!records.IsArray()) {
            Log::Error("DataBase: the database document has no list '" + std::string(listName) + "'");
            whole = false;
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
                whole = false;
                continue;
            }
            const JsonView clips = record.Get("clips");
            const JsonView timings = record.Get("timings");
            std::array<Handle<TextAsset>, TaskAudio::TIMINGS_COUNT> timingFiles;
            for (std::size_t k = 0; k < TaskAudio::TIMINGS_COUNT; ++k)
                timingFiles[k] = LoadNamed<TextAsset>(timings, k, where, "timing file");
            const auto clip = [&](std::size_t k) {
                Handle<AudioClip> loaded = LoadNamed<AudioClip>(clips, k, where, "clip");
                const std::string_view path = clips.At(k).AsStringView();
                if (loaded || path.empty()) return loaded;
                return SilentStandIn(path.substr(path.find_last_of('/') + 1),
                                     k < timingFiles.size() ? timingFiles[k].Get() : nullptr);
            };
            TaskAudio audio(clip(0), clip(1), clip(2));
            for (std::size_t k = 0; k < TaskAudio::TIMINGS_COUNT; ++k)
                audio.GetTimingsData()[k] = timingFiles[k];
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
