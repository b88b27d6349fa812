#pragma once
// What the game page knows about the answer being checked: when the task was shown, whether its voice was
// replayed and whether the counting panel was used since. Each checked answer (right, wrong or empty) goes
// to the process's answer history.

#include "tasks/AnswerHistory.h"

namespace ss {

class Number;
class Task;

class AnswerRecorder {
  public:
    /// A task has been shown: the clock (scaled seconds, so a paused application does not count) and both
    /// flags start again.
    void Shown();
    void VoiceReplayed() { voiceReplayed = true; }
    void CountingUsed() { countingUsed = true; }

    /// The record of checking `typed` against `task` now.
    AnswerRecord Checked(const Task& task, const Number& typed, bool correct) const;
    /// Stores that record in the process's history.
    void Record(const Task& task, const Number& typed, bool correct) const;

  private:
    double shownAt = 0;
    bool voiceReplayed = false;
    bool countingUsed = false;
};

}  // namespace ss
