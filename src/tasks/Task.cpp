/*
 * Draws the numbers of an exercise by its rule and spreads them to the answer, the voice and the
 * text. `Init` takes the player's largest number, lets `OperationType` pick a pair within bounds,
 * then passes that pair to the clips and the text. Until `Init` has run, the answer is
 * `INVALID_VALUE` and the numbers are 0.
 */
#include "tasks/Task.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tasks/PlayerInfo.h"

namespace ss {
namespace {

// The spoken numbers go up to 99; below 4 no addition of two numbers of at least 2 fits. A stored range
// outside these bounds (a damaged preference) would otherwise loop for ever or overflow.
constexpr int32_t kLowestMax = 2 * NumberConstants::MIN_NUMBER;
constexpr int32_t kHighestMax = 99;

// 200 becomes 99, and anything under `kLowestMax` is raised to it.
int32_t Bounded(int32_t value) {
    return std::clamp(value, kLowestMax, kHighestMax);
}

}  // namespace

Task::Task(Activities activity, TaskTypes type, TaskAudio::Clips clips, std::string description,
           std::string firstIconName, std::string secondIconName)
    : Task(activity, type, TaskAudio(std::move(clips)), std::move(description), std::move(firstIconName),
           std::move(secondIconName)) {}

// In these initialisers the name inside the parentheses is the parameter, not the member it hides,
// so the moves empty the parameters.
Task::Task(Activities activity, TaskTypes type, TaskAudio taskAudio, std::string description,
           std::string firstIconName, std::string secondIconName)
    : activity(activity),
      type(type),
      taskText(std::move(description)),
      taskAudio(std::move(taskAudio)),
      firstIconName(std::move(firstIconName)),
      secondIconName(std::move(secondIconName)) {}

Task::Task(Activities activity, TaskTypes type, TaskAudio taskAudio, std::string description,
           const std::vector<std::string>& icons)
    : Task(activity, type, std::move(taskAudio), std::move(description), icons.empty() ? "" : icons[0],
           icons.size() < 2 ? "" : icons[1]) {}

bool Task::Init() {
    const NumberConstants constants(PlayerInfo::Instance().GetMaxNumber());
    // Must run before the log line, because it stores `answer` besides returning the pair. Clips
    // and text then get the same pair, so that the voice speaks the numbers shown.
    numbers = OperationType(constants);
    Log::Info("Answer = " + std::to_string(answer));
    taskAudio.Init(numbers.x1, numbers.x2);
    taskText.Init(numbers.x1, numbers.x2);
    return true;
}

TaskArgument Task::OperationType(const NumberConstants& constants) {
    const int32_t maxNumber = Bounded(constants.MaxNumber());
    const int32_t maxAnswer = Bounded(constants.MaxAnswerValue());
    const int32_t m = constants.MinNumber();
    const int32_t d = constants.DifferenceNumber();
    switch (type) {
        case TaskTypes::X1plusX2: {
            int32_t first = 0;
            int32_t second = 0;
            // Both numbers are drawn again when the sum is too large: with a limit of 10, 7 + 6 is
            // rejected and 4 + 6 accepted. The loop can end only if twice `m` is within the limit.
            do {
                first = Random::Range(m, maxNumber + 1);
                second = Random::Range(m, maxNumber + 1);
            } while (first + second > maxAnswer);
            answer = first + second;
            return {first, second};
        }
        case TaskTypes::X1minusX2:
        case TaskTypes::X2minusX1: {
            // The upper bound is lowered by `d` to leave room for a larger number at least `d`
            // above this one.
            const int32_t small = Random::Range(m, maxNumber + 1 - d);
            int32_t large = 0;
            do {
                large = Random::Range(small + d, maxNumber + 1);
            } while (large < small + d);
            answer = large - small;
            // Only the order shown differs: 3 and 8 give the answer 5 for both rules, shown as (8,
            // 3) or (3, 8).
            return type == TaskTypes::X1minusX2 ? TaskArgument{large, small} : TaskArgument{small, large};
        }
        // A default-built task lands here too, since its type is `none`.
        default:
            Log::Warning("Task.Init: invalid type " + TaskTypeName(type) + ", for task in activity " +
                         std::string(ActivityName(activity)) + "!");
            return {0, 0};
    }
}

std::string Task::GetTaskName() const {
    return std::string(ActivityName(activity)) + "/" + std::to_string(id);
}

}  // namespace ss
