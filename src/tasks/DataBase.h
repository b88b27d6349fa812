#pragma once
// The task database: six authored lists of task templates, one per problem form, carried by the object
// template registered at "Data/DataBase". The template's factory reads the JSON document "Data/DataBase"
// of the current content language (ContentLanguage::Localize) (the installed database: per task its id, form,
// rule, text, pictures, phrase clips and timing files).

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "tasks/Activities.h"
#include "tasks/ProblemForms.h"
#include "tasks/Task.h"

namespace ss {

class DataBase : public Component {
    SS_COMPONENT(DataBase)

    static constexpr std::string_view TemplatePath = "Data/DataBase";
    static constexpr std::string_view DocumentPath = "Data/DataBase";

    /// Registers the template at `TemplatePath`; its factory adds a DataBase filled from the document. A
    /// prototype built again from the same document (the first one goes with a change of scene) gets the
    /// tasks the first read, without reading (or logging about) the document again, unless one of their
    /// clips or timing files has been unloaded since.
    static void RegisterTemplate();

    /// Fills the six lists from a database document. A document that is not a JSON object leaves every
    /// list empty; a missing list leaves that one empty; a task with a missing id or an unknown form or
    /// rule is left out. Each is logged as an error, and leaves the database not `Whole`. Clips load as audio
    /// clips, timing files as texts, by path; one that cannot be loaded leaves its slot empty, with a
    /// warning, except a clip, which is replaced by silence as long as its timing file's phrases: the words
    /// still light up in their time.
    void ReadDocument(std::string_view text);

    /// False until a document has been read as a JSON object: a database that is missing or damaged
    /// offers no task, and nothing may be concluded from it about the player's progress.
    bool Usable() const { return usable; }
    /// True when the document was read whole: every list present and no task left out. Only a whole
    /// database may tell which stored completions name no task.
    bool Whole() const { return whole; }

    const std::vector<Task>& X1PlusX2TaskList() const { return lists[0]; }
    const std::vector<Task>& X1MinusX2TaskList() const { return lists[1]; }
    const std::vector<Task>& X1PlusQuestionTaskList() const { return lists[2]; }
    const std::vector<Task>& QuestionPlusX1TaskList() const { return lists[3]; }
    const std::vector<Task>& X1MinusQuestionTaskList() const { return lists[4]; }
    const std::vector<Task>& QuestionMinusX1TaskList() const { return lists[5]; }

    /// The list of a form (mutable: tasks are initialised in place); nullptr for a value that is no form.
    std::vector<Task>* ListOf(Activities form);
    /// The list's field name in the document ("x1plusx2Tasks", ...; the forms' table); empty for a
    /// value that is no form.
    static std::string_view ListName(Activities form);
    /// One list per problem form, in the order of the forms' table.
    using Lists = std::array<std::vector<Task>, kProblemForms.size()>;

  private:
    struct LastRead;

    Lists lists;  // the document's lists "x1plusx2Tasks" to "questionminusx1Tasks"
    bool usable = false;
    bool whole = false;
};

}  // namespace ss
