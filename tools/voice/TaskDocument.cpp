/*
 * Turns the authored JSON task list into checked data, then into clip jobs and an install copy.
 * Load parses the file, collects the spoken forms and runs the checks, adding each problem found
 * to the caller's list. Jobs and Installed index lists, icons and phrases without testing them
 * again, so they belong after a Load that returned true. Both build paths from pathPrefix, which
 * has to be set before either is called. Both also share PhrasePath and HasKaraokeWords, so the
 * clips produced and the paths written into the game's copy agree.
 */
#include "TaskDocument.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "PhraseAligner.h"
#include "tasks/ProblemForms.h"

namespace ss {

namespace {

// Three phrases surround two numbers; Check's join of the phrases and its error text assume this
// count too.
constexpr int PHRASE_COUNT = 3;
// The codes are compared with whole blank-separated words, so "#X1#," with a comma attached does
// not count as #X1#.
const std::string X1_CODE = "#X1#";
const std::string X2_CODE = "#X2#";
const std::string ICON_1_CODE = "#ICON1#";
const std::string ICON_2_CODE = "#ICON2#";

bool HasKaraokeWords(const std::vector<std::string>& shown) {
    return !PhraseAligner::KaraokeWords(shown).empty();
}

// A missing member, a member that is not a string and an empty string all come back as "", so
// callers need a single test for the three cases.
std::string Str(const nlohmann::ordered_json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const std::vector<TaskDocument::ListForm>& TaskDocument::Lists() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<ListForm> lists = [] {
        std::vector<ListForm> all;
        // Iterates by reference because the stored pointers lead into the table's own text. They
        // are later read as C strings, so that text has to end in a null character.
        for (const ss::ProblemForm& row : ss::kProblemForms)
            all.push_back({row.list.data(), row.name.data()});
        return all;
    }();
    return lists;
}

const char* TaskDocument::TypeForActivity(const std::string& activity) {
    for (const ss::ProblemForm& row : ss::kProblemForms)
        if (row.name == activity) return row.rule.data();
    // Not reached from Check, which passes activity names taken from the same table.
    return "";
}

const std::vector<std::string>& TaskDocument::PictureNames() {
    static const std::vector<std::string> names{
        "apple",  "pear",  "banana", "orange", "strawberry", "ball", "balloon", "car",
        "teddy",  "block", "bird",   "fish",   "cat",        "dog",  "duck",    "butterfly",
        "flower", "star",  "candy",  "cookie", "pencil",     "book"};
    return names;
}

std::string TaskDocument::PhrasePath(const std::string& activity, int id, int slot) {
    // The activity is part of the path, which lets two lists use the same id. Activity "A", id 7
    // and slot 2 give "Tasks/A/7/Audio2".
    return "Tasks/" + activity + "/" + std::to_string(id) + "/Audio" + std::to_string(slot);
}

bool TaskDocument::Load(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back("cannot read " + path);
        return false;
    }
    // The false argument turns parse exceptions off; malformed text yields a discarded value,
    // which the next test catches.
    document = nlohmann::ordered_json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        errors.push_back(path + " is not a JSON object");
        return false;
    }
    // The caller's list may already hold errors, so success means that this call added none, not
    // that the list is empty.
    const std::size_t before = errors.size();
    // Must run before Check, whose aligner reads the forms through Forms().
    ReadForms(errors);
    Check(errors);
    return errors.size() == before;
}

void TaskDocument::ReadForms(std::vector<std::string>& errors) {
    // Drops the forms of an earlier Load, so that a second document does not inherit them.
    forms.clear();
    auto it = document.find("spokenForms");
    // The member is optional: without it forms stays empty and Forms() returns nullptr.
    if (it == document.end()) return;
    if (!it->is_object()) {
        errors.push_back("spokenForms must be an object of word lists");
        return;
    }
    for (const auto& [key, words] : it->items()) {
        if (!words.is_array() || words.empty()) {
            errors.push_back("spokenForms " + key + " must be a list of words");
            continue;
        }
        for (const auto& w : words)
            if (w.is_string()) forms[key].push_back(w.get<std::string>());
    }
}

void TaskDocument::Check(std::vector<std::string>& errors) const {
    for (const auto& [list, activity] : Lists()) {
        auto it = document.find(list);
        if (it == document.end() || !it->is_array()) {
            errors.push_back(std::string("missing list ") + list);
            continue;
        }
        std::set<int> ids;
        for (const auto& task : *it) {
            // The label is built before the task is known to be an object; contains() is simply
            // false for other values, and the label then ends in "?".
            const std::string where =
                std::string(list) + " task " + (task.contains("id") ? task["id"].dump() : "?");
            auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };
            if (!task.is_object() || !task.contains("id") || !task["id"].is_number_integer()) {
                fail("needs an integer id");
                // Later checks look members up in the task and use its id, so this task is
                // abandoned and the next one is checked.
                continue;
            }
            const int id = task["id"].get<int>();
            // The set is new for each list, so ids have to be unique within a list but may recur
            // in another. A negative id is reported without being inserted.
            if (id < 0 || !ids.insert(id).second) fail("id is negative or used twice in its list");
            if (Str(task, "activity") != activity) fail(std::string("activity must be ") + activity);
            if (Str(task, "type") != TypeForActivity(activity)) {
                fail(std::string("type must be ") + TypeForActivity(activity) + " for " + activity);
            }
            const std::string text = Str(task, "text");
            const auto words = PhraseAligner::SplitWords(text);
            if (words.empty() || std::find(words.begin(), words.end(), "") != words.end()) {
                fail("text must be words separated by single blanks");
            }
            const auto count = [&](const std::string& w) {
                return std::count(words.begin(), words.end(), w);
            };
            if (count(X1_CODE) != 1 || count(X2_CODE) != 1) fail("text needs #X1# and #X2# once each");

            std::vector<std::string> icons;
            if (task.contains("icons") && task["icons"].is_array()) {
                for (const auto& icon : task["icons"]) {
                    if (!icon.is_string()) continue;
                    icons.push_back(icon.get<std::string>());
                    const auto& known = PictureNames();
                    if (std::find(known.begin(), known.end(), icons.back()) == known.end()) {
                        fail("unknown picture " + icons.back());
                    }
                }
            } else {
                fail("needs an icons array");
            }
            if (icons.size() > 2) fail("at most two pictures");
            // #ICON1# needs at least one name and #ICON2# at least two: a text with #ICON2# and
            // icons ["apple"] fails. Naming a picture that the text does not show is accepted
            // here.
            if ((count(ICON_1_CODE) > 0 && icons.empty()) || (count(ICON_2_CODE) > 0 && icons.size() < 2)) {
                fail("text shows a picture the icons list does not name");
            }

            auto phrases = task.find("phrases");
            if (phrases == task.end() || !phrases->is_array() || phrases->size() != PHRASE_COUNT) {
                fail("needs three phrases");
                // The loop below indexes phrases 0 to 2, so a wrong count has to stop here.
                continue;
            }
            // Phrase 1, x1, phrase 2, x2, phrase 3 must give back the text.
            std::vector<std::string> joined;
            const PhraseAligner aligner(icons.size() > 0 ? icons[0] : "", icons.size() > 1 ? icons[1] : "",
                                        Forms());
            for (int k = 0; k < PHRASE_COUNT; ++k) {
                const auto& phrase = (*phrases)[static_cast<std::size_t>(k)];
                const auto shown = PhraseAligner::SplitWords(Str(phrase, "shown"));
                const std::string spoken = Str(phrase, "spoken");
                joined.insert(joined.end(), shown.begin(), shown.end());
                if (k == 0) joined.push_back(X1_CODE);
                if (k == 1) joined.push_back(X2_CODE);
                std::vector<SpokenToken> tokens;
                // No audio exists at this stage, so the times are zero placeholders; the alignment
                // is used just to learn whether the spoken words match the shown ones.
                for (const auto& w : PhraseAligner::SplitWords(spoken)) tokens.push_back({w, 0.0, 0.0});
                // A phrase with no words, or with nothing but standalone punctuation, may leave
                // "spoken" empty.
                const bool saysSomething = std::any_of(shown.begin(), shown.end(), [](const std::string& w) {
                    return !PhraseAligner::IsStandalonePunctuation(w);
                });
                if (saysSomething && spoken.empty())
                    fail("phrase " + std::to_string(k + 1) + " is not spoken");
                const auto aligned = aligner.Align(shown, tokens);
                if (!aligned.ok) fail("phrase " + std::to_string(k + 1) + ": " + aligned.error);
            }
            // Compares word by word, in order. Phrases "Tom has", "apples and" and "pears" join to
            // "Tom has #X1# apples and #X2# pears", which must equal the split text.
            if (joined != words) fail("the three phrases and the two numbers do not give the text");
        }
    }
}

std::vector<ClipJob> TaskDocument::Jobs(int maxNumber) const {
    std::vector<ClipJob> jobs;
    for (const auto& [list, activity] : Lists()) {
        for (const auto& task : document[list]) {
            const auto& icons = task["icons"];
            for (int k = 0; k < PHRASE_COUNT; ++k) {
                const auto& phrase = task["phrases"][static_cast<std::size_t>(k)];
                ClipJob job;
                // Slots count from 1 while k counts from 0, so the first phrase is Audio1.
                job.path = pathPrefix + PhrasePath(activity, task["id"].get<int>(), k + 1);
                job.spoken = Str(phrase, "spoken");
                job.shown = PhraseAligner::SplitWords(Str(phrase, "shown"));
                job.firstIconName = icons.size() > 0 ? icons[0].get<std::string>() : "";
                job.secondIconName = icons.size() > 1 ? icons[1].get<std::string>() : "";
                job.hasTiming = HasKaraokeWords(job.shown);
                jobs.push_back(std::move(job));
            }
        }
    }
    // The upper bound is included: a maxNumber of 20 adds 21 jobs, and a negative one adds none.
    // Shown words and icon names stay empty and hasTiming stays false.
    for (int n = 0; n <= maxNumber; ++n) {
        ClipJob job;
        job.path = pathPrefix + "Numbers/" + std::to_string(n);
        job.spoken = std::to_string(n);
        jobs.push_back(std::move(job));
    }
    return jobs;
}

nlohmann::ordered_json TaskDocument::Installed() const {
    // Works on a copy, so the loaded document stays as authored and Jobs can still be called
    // afterwards.
    nlohmann::ordered_json installed = document;
    for (const auto& [list, activity] : Lists()) {
        for (auto& task : installed[list]) {
            nlohmann::ordered_json clips = nlohmann::ordered_json::array();
            nlohmann::ordered_json timings = nlohmann::ordered_json::array();
            for (int k = 0; k < PHRASE_COUNT; ++k) {
                const std::string path = pathPrefix + PhrasePath(activity, task["id"].get<int>(), k + 1);
                const auto shown =
                    PhraseAligner::SplitWords(Str(task["phrases"][static_cast<std::size_t>(k)], "shown"));
                clips.push_back(path);
                // The empty entry keeps timings the same length as clips, so one index serves both
                // arrays. The test matches the one that sets hasTiming in Jobs; change them
                // together.
                timings.push_back(HasKaraokeWords(shown) ? path : "");
            }
            task["clips"] = clips;
            task["timings"] = timings;
        }
    }
    return installed;
}

}  // namespace ss
