/*
 * Turns a checked answer into a history record from the task, the typed number and what was noted
 * since Shown. Shown must run for each new task, or the start time and both flags carry over from
 * the one before.
 */
#include "game/AnswerRecorder.h"

#include <algorithm>

#include "game/Number.h"
#include "platform/core/Time.h"
#include "tasks/PlayerInfo.h"
#include "tasks/Task.h"

namespace ss {

void AnswerRecorder::Shown() {
    shownAt = Time::Now();
    voiceReplayed = false;
    countingUsed = false;
}

AnswerRecord AnswerRecorder::Checked(const Task& task, const Number& typed, bool correct) const {
    AnswerRecord r;
    r.answeredAt = AnswerHistory::NowMilliseconds();
    r.form = task.Activity();
    r.taskId = task.Id();
    r.x1 = task.Numbers().x1;
    r.x2 = task.Numbers().x2;
    r.maxNumber = PlayerInfo::Instance().GetMaxNumber();
    r.typed = typed.Text();
    r.answer = task.Answer();
    r.correct = correct;
    // The clamp keeps a clock reading below shownAt from giving a negative duration.
    r.seconds = std::max(0.0, Time::Now() - shownAt);
    r.voiceReplayed = voiceReplayed;
    r.countingUsed = countingUsed;
    return r;
}

void AnswerRecorder::Record(const Task& task, const Number& typed, bool correct) const {
    AnswerHistory::Current().Record(Checked(task, typed, correct));
}

}  // namespace ss
