#pragma once
// The children who play on this device: up to eight, each with a name and an animal picture, and the one
// who plays now. Every child keeps their own progress, options and answer history; the device keeps one
// language, the launch count and the other application values for all of them.
//
// How a child's values are kept apart: a child's value of the property N lives under the property name
// `KeyPrefix(id) + N`. The first child (id 1) has no prefix, so the values a single-player device stored
// before there were children are the first child's as they stand, and the history file beside the
// preferences is the first child's history. Ids are never given twice, so a new child never finds what a
// removed one left.
//
// The list itself is one value ("Profiles": {"version", "next", "last", "children": [{"id", "name",
// "picture"}]}), so every change of the list (a child added, renamed, removed, chosen) is one committed
// write: a game killed at any moment leaves the list before or after the change. Without a stored list the
// device has one child, the first; `Migrate` writes that list once.
//
// Sections: the children; changing the list; the child who plays; where a child's values live.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/OptionsProviderBase.h"

namespace ss {

class AnswerHistory;

struct ChildProfile {
    int32_t id = 0;
    /// As the parent typed it; may be empty for the first child of a device that had one player.
    std::string name;
    /// One of `Pictures()`.
    std::string picture;
};

class ChildProfiles : public OptionsProviderBase {
  public:
    static constexpr int MaxChildren = 8;
    static constexpr int32_t FirstChildId = 1;
    /// Longest name, in characters.
    static constexpr std::size_t MaxNameLength = 20;
    static constexpr int StoredVersion = 1;
    static constexpr const char* ProfilesName = "Profiles";
    /// Where an unreadable list is set aside before a parent's change replaces it.
    static constexpr const char* DamagedProfilesName = "ProfilesDamaged";

    /// The one instance; it holds no values but the child playing now (every read goes to the store).
    static ChildProfiles& Instance();
    /// The animal pictures a child can have, in the order the parent sees them (sprite names in the
    /// pictures atlas: "animal_cat", ...).
    static const std::vector<std::string>& Pictures();

    // --- the children ---

    /// In the order they were added; never empty.
    std::vector<ChildProfile> List() const;
    std::optional<ChildProfile> Find(int32_t id) const;
    /// The child whose name is `name` (compared without regard to case), if any.
    std::optional<ChildProfile> FindByName(const std::string& name) const;
    /// The children of a stored list's text (the value of "Profiles"; empty: a device of one player), and
    /// the last chosen of them, for a reader that does not open the store itself.
    static std::vector<ChildProfile> ListOf(const std::string& storedList, int32_t& lastChosen);
    /// Writes the list of a device that has none yet (today's single player as the first child), in one
    /// committed write. Does nothing when a list is stored. True when it wrote.
    bool Migrate();

    // --- changing the list (each change is one committed write) ---

    enum class Refusal {
        None,
        Full,
        EmptyName,
        NameTooLong,
        NameTaken,
        UnknownPicture,
        NoSuchChild,
        OnlyChild
    };
    /// A new child with a fresh id; `why` says what was refused.
    std::optional<ChildProfile> Add(const std::string& name, const std::string& picture, Refusal& why);
    Refusal Rename(int32_t id, const std::string& name);
    Refusal SetPicture(int32_t id, const std::string& picture);
    /// Takes the child away with every value they had and their answer history. The only child stays.
    /// When the child playing now goes, the one chosen next is the first of the others.
    Refusal Remove(int32_t id);
    /// English words for a refusal, for the log and the command line.
    static const char* Describe(Refusal why);

    // --- the child who plays ---

    /// The child who was chosen last (kept between runs), else the first one.
    int32_t LastChosen() const;
    /// Makes `id` the child who plays now and remembers them for the next run. False for no such child.
    bool Choose(int32_t id);
    /// The child who plays now: the one chosen in this run, else the last chosen.
    int32_t Current() const;
    /// True when the picker should open: more than one child and none chosen yet in this run.
    bool PickerDue() const;
    /// Forgets the choice of this run (the picker opens again at the next start of the game scene).
    void ForgetChoice() {
        chosen.reset();
        current.reset();
    }
    /// As a fresh process finds it: no choice, no preferences file.
    void ResetSession();

    // --- where a child's values live ---

    /// "" for the first child, "Child<id>." for the others.
    static std::string KeyPrefix(int32_t id);
    /// `name` as the current child's property name.
    static std::string Scoped(const std::string& name);
    /// Every property that is a child's own. Removing a child takes these away.
    static const std::vector<std::string>& ChildValueNames();
    /// The history file of child `id` that goes with `preferencesFile`.
    static std::filesystem::path HistoryFile(const std::filesystem::path& preferencesFile, int32_t id);

    /// The preferences file the store is kept in (empty: memory), so that a child's history file is found.
    void SetPreferencesFile(std::filesystem::path file) { preferencesFile = std::move(file); }
    /// The history of child `id`: its file beside the preferences, or a fresh one in memory.
    std::unique_ptr<AnswerHistory> OpenHistory(int32_t id) const;
    /// Installs the current child's history as the process's history, unless theirs is installed already.
    void UseCurrentHistory();

  private:
    struct Stored {
        int32_t next = FirstChildId + 1;
        int32_t last = FirstChildId;
        std::vector<ChildProfile> children;
        bool damaged = false;
    };
    Stored Read() const;
    /// `quiet`: the text was reported already.
    static Stored Parse(const std::string& text, bool quiet);
    void Write(const Stored& stored);
    Refusal CheckName(const Stored& stored, const std::string& name, int32_t except) const;

    std::optional<int32_t> chosen;
    mutable std::optional<int32_t> current;  // `Current()` once worked out; every option read asks for it
    std::filesystem::path preferencesFile;
    std::optional<int32_t> historyOf;  // whose history `UseCurrentHistory` installed last
    mutable std::string reported;      // the damaged list last reported
};

}  // namespace ss
