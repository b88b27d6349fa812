/*
 * Keeps the list of children as one JSON text in the preferences and works out whose keys and
 * history file are in use. A change reads the list into a `Stored`, checks the request, edits that
 * copy and hands it to `Write`, so a refusal leaves the store as it was. Between calls the object
 * holds session state: the choice of this run, the child `Current` worked out, the preferences
 * file, whose history is installed and the list text last read. `Scoped` and `UseCurrentHistory`
 * both ask `Current`, so after a choice the keys follow at once, the history when
 * `UseCurrentHistory` is called again.
 */
#include "tasks/ChildProfiles.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/Preferences.h"
#include "tasks/AnswerHistory.h"
#include "tasks/OptionsProvider.h"

namespace ss {
namespace {

// Text of nothing but blanks comes back empty, which `CheckName` then refuses as `EmptyName`. For
// " Anna " first is 1 and last is 4, so 4 characters are kept.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// For comparing only; the stored name keeps the parent's capitals. The lambda takes an unsigned
// char because `std::tolower` is undefined for negative values, which the bytes of UTF-8 letters
// beyond ASCII can be as plain char.
std::string Folded(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool KnownPicture(const std::string& picture) {
    const auto& all = ChildProfiles::Pictures();
    return std::find(all.begin(), all.end(), picture) != all.end();
}

// Stands in wherever no child can be read from the store, so that a `Stored` from `Parse` has at
// least one child and `front()` may be called on it.
ChildProfile FirstChild() {
    return {ChildProfiles::FirstChildId, "", ChildProfiles::Pictures().front()};
}

}  // namespace

ChildProfiles& ChildProfiles::Instance() {
    static ChildProfiles instance;
    return instance;
}

// These names are stored with the children: one taken out of here turns into the first picture
// when `Parse` meets it, so the first entry is also the fallback.
const std::vector<std::string>& ChildProfiles::Pictures() {
    static const std::vector<std::string> pictures = {"animal_cat",    "animal_dog",  "animal_bear",
                                                      "animal_rabbit", "animal_frog", "animal_owl",
                                                      "animal_fox",    "animal_lion"};
    return pictures;
}

// --- the children ---

ChildProfiles::Stored ChildProfiles::Read() const {
    const std::string text = GetValueOrDefaultAs<std::string>(ProfilesName, "");
    // A damaged list is said once, not at every read of it.
    const bool quiet = text == reported;
    Stored stored = Parse(text, quiet);
    // Remembered for healthy texts too. Once a change writes a new text, the next read differs
    // from this one and may log again.
    reported = text;
    return stored;
}

// Works from the text alone and touches neither the store nor the instance. `lastChosen` is the
// first child's id unless the stored last id belongs to a child that was kept.
std::vector<ChildProfile> ChildProfiles::ListOf(const std::string& storedList, int32_t& lastChosen) {
    const Stored stored = Parse(storedList, false);
    lastChosen = stored.children.front().id;
    for (const ChildProfile& child : stored.children)
        if (child.id == stored.last) lastChosen = child.id;
    return stored.children;
}

// An empty text is a device without a list and is not damage; a text that is no JSON object with a
// "children" array sets `damaged`, which makes `Write` keep the old text. Single bad entries are
// skipped and the rest is used.
ChildProfiles::Stored ChildProfiles::Parse(const std::string& text, bool quiet) {
    Stored stored;
    if (text.empty()) {
        stored.children.push_back(FirstChild());
        return stored;
    }
    std::string reason;
    const auto json = JsonValue::Parse(text, &reason);
    if (!json || !json->IsObject() || !json->Get("children").IsArray()) {
        if (!quiet)
            Log::Error("ChildProfiles: the stored list of children cannot be read (" +
                       (reason.empty() ? std::string("not a list") : reason) +
                       "); the first child plays, and the list is set aside when a parent changes it");
        stored.children.push_back(FirstChild());
        stored.damaged = true;
        return stored;
    }
    int32_t highest = FirstChildId;
    for (const JsonValue& entry : json->Get("children").Elements()) {
        // A missing id reads as 0, which is below `FirstChildId`, so such an entry is skipped like
        // a duplicate or a ninth child.
        const int32_t id = entry.GetInt("id", 0);
        const bool taken = std::any_of(stored.children.begin(), stored.children.end(),
                                       [id](const ChildProfile& c) { return c.id == id; });
        if (id < FirstChildId || taken || static_cast<int>(stored.children.size()) >= MaxChildren) {
            if (!quiet) Log::Warning("ChildProfiles: skipped the stored child " + entry.Dump());
            continue;
        }
        ChildProfile child{id, entry.GetString("name"), entry.GetString("picture")};
        if (!KnownPicture(child.picture)) child.picture = Pictures().front();
        highest = std::max(highest, id);
        stored.children.push_back(std::move(child));
    }
    if (stored.children.empty()) stored.children.push_back(FirstChild());
    // A next id at or below one in use would give a new child an old child's values.
    stored.next = std::max(json->GetInt("next", highest + 1), highest + 1);
    stored.last = json->GetInt("last", stored.children.front().id);
    return stored;
}

// Stores the whole list anew from `stored`; nothing is merged with what the store holds, so
// callers pass what they got from `Read` with their change in it.
void ChildProfiles::Write(const Stored& stored) {
    JsonValue children = JsonValue::MakeArray();
    for (const ChildProfile& child : stored.children) {
        JsonValue entry = JsonValue::MakeObject();
        entry.Set("id", child.id);
        entry.Set("name", child.name);
        entry.Set("picture", child.picture);
        children.Append(std::move(entry));
    }
    JsonValue object = JsonValue::MakeObject();
    object.Set("version", StoredVersion);
    object.Set("next", stored.next);
    object.Set("last", stored.last);
    object.Set("children", std::move(children));
    // The batch ties the set-aside copy to the new list. The old text must be read and saved
    // before the new list goes under `ProfilesName`, or the copy would hold the new one.
    PreferencesStore::Batch batch(Preferences::Store());
    if (stored.damaged) Save(DamagedProfilesName, GetValueOrDefaultAs<std::string>(ProfilesName, ""));
    Save(ProfilesName, object.Dump());
}

std::vector<ChildProfile> ChildProfiles::List() const {
    return Read().children;
}

// The loop's range is a member of the temporary `Stored`, which keeps the whole temporary alive
// until the loop ends. The caller gets a copy, so editing it changes nothing stored.
std::optional<ChildProfile> ChildProfiles::Find(int32_t id) const {
    for (ChildProfile& child : Read().children)
        if (child.id == id) return child;
    return std::nullopt;
}

std::optional<ChildProfile> ChildProfiles::FindByName(const std::string& name) const {
    const std::string wanted = Folded(Trimmed(name));
    for (ChildProfile& child : Read().children)
        if (Folded(child.name) == wanted) return child;
    return std::nullopt;
}

// `Read` turns the empty text into the first child with next 2 and last 1, and that is what gets
// written. A damaged list is not empty, so it is left alone here.
bool ChildProfiles::Migrate() {
    if (!GetValueOrDefaultAs<std::string>(ProfilesName, "").empty()) return false;
    Write(Read());
    return true;
}

// --- changing the list ---

ChildProfiles::Refusal ChildProfiles::CheckName(const Stored& stored, const std::string& name,
                                                int32_t except) const {
    // Expects a name already trimmed. The empty check comes first, so a first child stored without
    // a name never counts as a clash.
    if (name.empty()) return Refusal::EmptyName;
    if (utf8::Length(name) > MaxNameLength) return Refusal::NameTooLong;
    for (const ChildProfile& child : stored.children)
        if (child.id != except && Folded(child.name) == Folded(name)) return Refusal::NameTaken;
    return Refusal::None;
}

std::optional<ChildProfile> ChildProfiles::Add(const std::string& name, const std::string& picture,
                                               Refusal& why) {
    Stored stored = Read();
    const std::string trimmed = Trimmed(name);
    // `except` is 0 because no child has that id, so the name is compared with every child. `why`
    // is set on success too, to `None`.
    why = static_cast<int>(stored.children.size()) >= MaxChildren ? Refusal::Full
                                                                  : CheckName(stored, trimmed, 0);
    if (why == Refusal::None && !KnownPicture(picture)) why = Refusal::UnknownPicture;
    if (why != Refusal::None) return std::nullopt;
    // The id is taken from `next` and the raised `next` is stored in the same write as the child,
    // so no later child can get this id again.
    ChildProfile child{stored.next, trimmed, picture};
    stored.children.push_back(child);
    ++stored.next;
    Write(stored);
    return child;
}

ChildProfiles::Refusal ChildProfiles::Rename(int32_t id, const std::string& name) {
    Stored stored = Read();
    auto it = std::find_if(stored.children.begin(), stored.children.end(),
                           [id](const ChildProfile& c) { return c.id == id; });
    if (it == stored.children.end()) return Refusal::NoSuchChild;
    const std::string trimmed = Trimmed(name);
    // Leaving out the child's own id lets a parent change only the capitals, as from "anna" to
    // "Anna".
    if (const Refusal why = CheckName(stored, trimmed, id); why != Refusal::None) return why;
    it->name = trimmed;
    Write(stored);
    return Refusal::None;
}

ChildProfiles::Refusal ChildProfiles::SetPicture(int32_t id, const std::string& picture) {
    Stored stored = Read();
    auto it = std::find_if(stored.children.begin(), stored.children.end(),
                           [id](const ChildProfile& c) { return c.id == id; });
    if (it == stored.children.end()) return Refusal::NoSuchChild;
    if (!KnownPicture(picture)) return Refusal::UnknownPicture;
    it->picture = picture;
    Write(stored);
    return Refusal::None;
}

ChildProfiles::Refusal ChildProfiles::Remove(int32_t id) {
    Stored stored = Read();
    auto it = std::find_if(stored.children.begin(), stored.children.end(),
                           [id](const ChildProfile& c) { return c.id == id; });
    if (it == stored.children.end()) return Refusal::NoSuchChild;
    if (stored.children.size() == 1) return Refusal::OnlyChild;
    stored.children.erase(it);
    // Done before the write, so the stored last child is not the removed one. The erase above left
    // at least one child, so `front()` is valid.
    if (stored.last == id) stored.last = stored.children.front().id;
    // The list and the child's values go in one transaction; the history file after it, so that a kill
    // in between leaves a history no child names, never a child without their history.
    {
        PreferencesStore::Batch batch(Preferences::Store());
        PreferencesStore& store = Preferences::Store();
        const std::string prefix = KeyPrefix(id);
        // Both keys of a property go, the value and its type. For child 3 the names begin with
        // "Child3."; for the first child the prefix is empty and the plain names are removed.
        for (const std::string& name : ChildValueNames()) {
            store.Remove(PropKey(prefix + name));
            store.Remove(TypeKey(prefix + name));
        }
        Write(stored);
    }
    // The removed child's history is taken out of use before its file is deleted below. With
    // `historyOf` empty, the next `UseCurrentHistory` installs one again.
    if (historyOf == id) {
        AnswerHistory::Use(nullptr);
        historyOf.reset();
    }
    // An empty optional equals no id, so a run without a choice stays without one and the picker
    // can still come up.
    if (chosen == id) chosen = stored.last;
    if (current == id) current = stored.last;
    if (!preferencesFile.empty()) {
        std::error_code ec;
        const std::filesystem::path history = HistoryFile(preferencesFile, id);
        // The suffixes are those of SQLite's side files, which belong to the database file and go
        // with it. The error code keeps a failed removal from throwing, and the child counts as
        // removed all the same.
        for (const char* side : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(history.string() + side, ec);
    }
    return Refusal::None;
}

// The limits are spelled out in these words, so a change of `MaxChildren` or `MaxNameLength` needs
// a change here.
const char* ChildProfiles::Describe(Refusal why) {
    switch (why) {
        case Refusal::None:
            return "done";
        case Refusal::Full:
            return "there are eight children already";
        case Refusal::EmptyName:
            return "the name is empty";
        case Refusal::NameTooLong:
            return "the name is longer than 20 characters";
        case Refusal::NameTaken:
            return "another child has that name";
        case Refusal::UnknownPicture:
            return "there is no such picture";
        case Refusal::NoSuchChild:
            return "there is no such child";
        case Refusal::OnlyChild:
            return "the only child stays";
    }
    return "refused";
}

// --- the child who plays ---

int32_t ChildProfiles::LastChosen() const {
    const Stored stored = Read();
    for (const ChildProfile& child : stored.children)
        if (child.id == stored.last) return child.id;
    return stored.children.front().id;
}

// Sets both session fields before any write. It does not install the child's history; that is left
// to `UseCurrentHistory`.
bool ChildProfiles::Choose(int32_t id) {
    Stored stored = Read();
    const bool known = std::any_of(stored.children.begin(), stored.children.end(),
                                   [id](const ChildProfile& c) { return c.id == id; });
    if (!known) return false;
    chosen = id;
    current = id;
    // Choosing the same child again writes nothing. A damaged list is not replaced by a mere
    // choice, which then holds for this run only.
    if (stored.last != id && !stored.damaged) {
        stored.last = id;
        Write(stored);
    }
    return true;
}

int32_t ChildProfiles::Current() const {
    // The answer is kept in `current` and not in `chosen`: an option read before the picker opens
    // must not count as a choice, or `PickerDue` would turn false.
    if (!current) current = chosen ? *chosen : LastChosen();
    return *current;
}

// Nothing stored is changed, and the history in use is not taken out. With `reported` empty, a
// damaged list is logged again at the next read.
void ChildProfiles::ResetSession() {
    ForgetChoice();
    preferencesFile.clear();
    historyOf.reset();
    reported.clear();
}

bool ChildProfiles::PickerDue() const {
    return !chosen && List().size() > 1;
}

// --- where a child's values live ---

std::string ChildProfiles::KeyPrefix(int32_t id) {
    // Child 2 keeps "SoundVolume" as "Child2.SoundVolume". These names are in stored preferences,
    // so another format would lose sight of the values.
    return id == FirstChildId ? std::string() : "Child" + std::to_string(id) + ".";
}

std::string ChildProfiles::Scoped(const std::string& name) {
    return KeyPrefix(Instance().Current()) + name;
}

// Names without a prefix. `Remove` deletes just what is listed, so a new property read through
// `Scoped` has to be added here as well.
const std::vector<std::string>& ChildProfiles::ChildValueNames() {
    static const std::vector<std::string> names = {OptionsProvider::GameCompletedName,
                                                   OptionsProvider::TutorialCompletedName,
                                                   OptionsProvider::MinNumberName,
                                                   OptionsProvider::MaxNumberName,
                                                   OptionsProvider::ActivityIdPairsName,
                                                   OptionsProvider::CheckBoxesDataName,
                                                   OptionsProvider::CompletedTasksName,
                                                   OptionsProvider::PractiseMissedName,
                                                   OptionsProvider::TextSizeName,
                                                   OptionsProvider::FollowChildName,
                                                   OptionsProvider::LowestRangeName,
                                                   OptionsProvider::HighestRangeName,
                                                   OptionsProvider::RangeMoveName,
                                                   "SoundVolume",
                                                   "SpokenTasks"};
    return names;
}

// The extension is dropped before the child's part is added: for child 3, "prefs.db" gives
// "prefs.child3" followed by `FileSuffix`.
std::filesystem::path ChildProfiles::HistoryFile(const std::filesystem::path& preferencesFile, int32_t id) {
    const std::filesystem::path first = AnswerHistory::FileBeside(preferencesFile);
    if (id == FirstChildId) return first;
    std::filesystem::path other = preferencesFile;
    other.replace_extension();
    return other.string() + ".child" + std::to_string(id) + AnswerHistory::FileSuffix;
}

std::unique_ptr<AnswerHistory> ChildProfiles::OpenHistory(int32_t id) const {
    if (preferencesFile.empty()) return AnswerHistory::InMemory();
    return AnswerHistory::OpenFile(HistoryFile(preferencesFile, id));
}

// Only the child's id is compared, so `SetPreferencesFile` has to come first: a file set later
// does not reopen the history of a child who is already installed.
void ChildProfiles::UseCurrentHistory() {
    const int32_t id = Current();
    if (historyOf == id) return;
    AnswerHistory::Use(OpenHistory(id));
    historyOf = id;
}

}  // namespace ss
