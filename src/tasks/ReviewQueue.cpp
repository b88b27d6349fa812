/*
 * Keeps one entry per missed task: a wrong answer adds or resets it, right answers work towards
 * its removal, and `Next` counts the waits down.
 */
#include "tasks/ReviewQueue.h"

#include <algorithm>

namespace ss {

void ReviewQueue::OnAnswer(Key task, bool correct) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.task == task; });
    if (!correct) {
        if (it == entries.end()) {
            entries.push_back({task, Gap, 0});
        } else {
            it->wait = Gap;
            it->rightInARow = 0;
        }
        return;
    }
    if (it == entries.end()) return;
    // The first right answer raises the count to 1 and restarts the wait; the second erases the
    // entry.
    if (++it->rightInARow >= RightInARow) {
        entries.erase(it);
        return;
    }
    it->wait = Gap;
}

bool ReviewQueue::Contains(Key task) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.task == task; });
}

}  // namespace ss
