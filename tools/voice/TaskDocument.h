#pragma once
// The authored task database: reading and checking it, listing the clips it needs, and writing the
// copy the game loads, with the resource path of every clip and timing file filled in.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PhraseAligner.h"

namespace ss {

/// One clip the content build produces. `path` is the resource path without extension: the clip is
/// `path`.wav and its karaoke timing file, when it has one, `path`.json.
struct ClipJob {
    std::string path;
    std::string spoken;              // empty: a short silence
    std::vector<std::string> shown;  // the shown words of a task phrase; empty for a number
    std::string firstIconName;
    std::string secondIconName;
    bool hasTiming = false;
};

class TaskDocument {
  public:
    /// The six lists in database order, with the form each holds.
    struct ListForm {
        const char* list;
        const char* activity;
    };
    static const std::vector<ListForm>& Lists();
    /// The generation types a form's arithmetic allows.
    static const char* TypeForActivity(const std::string& activity);
    /// Picture names the art provides.
    static const std::vector<std::string>& PictureNames();

    /// Reads and checks the document; false with every problem in `errors`.
    bool Load(const std::string& path, std::vector<std::string>& errors);

    /// Resource paths of clips, timing files and numbers start with `prefix` ("Languages/de/"; "" for
    /// English, the default language).
    void SetPathPrefix(std::string prefix) { pathPrefix = std::move(prefix); }
    /// The document's "spokenForms": per picture name and sign, the words that say it in its language.
    const SpokenForms* Forms() const { return forms.empty() ? nullptr : &forms; }

    /// Phrase clips of every task, then the spoken numbers 0 to `maxNumber`.
    std::vector<ClipJob> Jobs(int maxNumber) const;

    /// The authored document with "clips" and "timings" added to each task ("" for a phrase that has
    /// nothing to colour).
    nlohmann::ordered_json Installed() const;

    /// Resource path of phrase `slot` (1 to 3) of a task.
    static std::string PhrasePath(const std::string& activity, int id, int slot);

  private:
    void Check(std::vector<std::string>& errors) const;
    void ReadForms(std::vector<std::string>& errors);
    nlohmann::ordered_json document;
    SpokenForms forms;
    std::string pathPrefix;
};

}  // namespace ss
