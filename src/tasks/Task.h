#pragma once
// One arithmetic exercise template of the task database: a problem form, a rule for its two numbers, a
// text template, three spoken phrases with their timing files, and a stable id. `Init` draws fresh
// numbers each time the task is shown and fills the text and the number clips in place.

#include <cstdint>
#include <string>
#include <vector>

#include "tasks/Activities.h"
#include "tasks/NumberConstants.h"
#include "tasks/TaskArgument.h"
#include "tasks/TaskAudio.h"
#include "tasks/TaskText.h"
#include "tasks/TaskTypes.h"

namespace ss {

class Task {
  public:
    static constexpr int32_t INVALID_VALUE = -1;

    Task() = default;
    Task(Activities activity, TaskTypes type, TaskAudio::Clips clips, std::string description,
         std::string firstIconName, std::string secondIconName);
    Task(Activities activity, TaskTypes type, TaskAudio taskAudio, std::string description,
         std::string firstIconName, std::string secondIconName);
    /// One icon name sets the first picture; two or more set both from the first two; none leaves both empty.
    Task(Activities activity, TaskTypes type, TaskAudio taskAudio, std::string description,
         const std::vector<std::string>& icons);

    /// Draws the numbers within the player's range, computes the answer, logs "Answer = " and it, then
    /// fills the number clips and the text. Always true.
    bool Init();
    /// Fills the text with the given numbers, leaving the answer and the clips alone: how the task reads
    /// with chosen numbers (layout checks of the whole database use the widest ones).
    void InitText(int32_t x1, int32_t x2) { taskText.Init(x1, x2); }
    /// Draws the two numbers by the task's rule and stores the answer. An unknown rule logs a warning, gives
    /// (0, 0) and leaves the answer unchanged.
    TaskArgument OperationType(const NumberConstants& constants);
    /// The form's member name, "/" and the id ("X1MINUSX2Type/7"): the prefix of the timing keys.
    std::string GetTaskName() const;

    Activities Activity() const { return activity; }
    TaskTypes Type() const { return type; }
    const std::string& FirstIconName() const { return firstIconName; }
    const std::string& SecondIconName() const { return secondIconName; }
    int32_t Id() const { return id; }
    int32_t Answer() const { return answer; }
    /// The two numbers drawn by the last `Init`, as shown.
    const TaskArgument& Numbers() const { return numbers; }
    /// The initialised text.
    const std::string& Text() const { return taskText.TextData(); }
    /// All five clip slots.
    const TaskAudio::Clips& Audio() const { return taskAudio.AudioData(); }
    int32_t FirstNumberIndex() const { return taskText.FirstNumberIndex(); }
    int32_t SecondNumberIndex() const { return taskText.SecondNumberIndex(); }
    TaskAudio& GetAudioTask() { return taskAudio; }
    const TaskAudio& GetAudioTask() const { return taskAudio; }
    const TaskText& GetTaskText() const { return taskText; }

  private:
    friend class DataBase;  // reads the authored fields from the database document

    Activities activity = Activities::X1PLUSX2Type;
    TaskTypes type = TaskTypes::none;
    TaskText taskText;
    TaskAudio taskAudio;
    std::string firstIconName;
    std::string secondIconName;
    int32_t id = INVALID_VALUE;
    int32_t answer = INVALID_VALUE;  // computed by OperationType
    TaskArgument numbers;            // drawn by Init
};

}  // namespace ss
