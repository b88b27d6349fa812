#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tasks/ReviewQueue.h"

namespace ss {
namespace {

ReviewQueue::Key Task(char name) {
    return {name == 'X' ? Activities::X1MINUSX2Type : Activities::X1PLUSX2Type, name - 'A'};
}

/// Plays a script of steps against a queue: "wA" a wrong answer to task A, "rA" a right one, "n-" a task
/// chosen where nothing may be due, "nA" one where A must be due; "off X" stops X's form being allowed,
/// "on X" allows it again.
void Play(const std::string& script) {
    ReviewQueue queue;
    bool xAllowed = true;
    std::istringstream steps(script);
    std::string step;
    int n = 0;
    while (steps >> step) {
        ++n;
        SCOPED_TRACE("step " + std::to_string(n) + " '" + step + "' of: " + script);
        if (step == "off") {
            steps >> step;
            xAllowed = false;
            continue;
        }
        if (step == "on") {
            steps >> step;
            xAllowed = true;
            continue;
        }
        const char what = step[0], task = step[1];
        if (what == 'w' || what == 'r') {
            queue.OnAnswer(Task(task), what == 'r');
            continue;
        }
        const auto due = queue.Next(
            [&](const ReviewQueue::Key& k) { return xAllowed || k.form != Activities::X1MINUSX2Type; });
        if (task == '-')
            EXPECT_FALSE(due.has_value());
        else
            EXPECT_TRUE(due && *due == Task(task));
    }
}

}  // namespace

TEST(ReviewQueue, AMissedTaskReturnsAfterTheGapUntilRightTwiceInARow) {
    static_assert(ReviewQueue::Gap == 3 && ReviewQueue::RightInARow == 2, "the scripts count on these");
    const std::vector<std::string> scripts = {
        // Right at once: nothing to practise.
        "rA n- n- n- n- n-",
        // Missed, then right: back after three other tasks; right again leaves.
        "wA rA n- n- n- nA rA n- n- n- n- n-",
        // Missed again on its return: it stays until two right in a row.
        "wA wA rA n- n- n- nA wA rA n- n- n- nA rA n- n- n- n-",
        // Two missed tasks wait their own turns, oldest first.
        "wA rA n- wB rB n- n- nA rA nB rB n- n- n- n-",
        // A task of a form not offered now waits without blocking the others, and comes when allowed.
        "wX rX off X n- n- n- n- n- on X nX rX n- n- n- n-",
    };
    for (const std::string& script : scripts) Play(script);
}

TEST(ReviewQueue, ContainsAndClear) {
    ReviewQueue queue;
    queue.OnAnswer(Task('A'), true);
    EXPECT_TRUE(queue.Empty());
    queue.OnAnswer(Task('A'), false);
    EXPECT_TRUE(queue.Contains(Task('A')));
    EXPECT_FALSE(queue.Contains(Task('B')));
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
}

}  // namespace ss
