#pragma once
// Practice of what was missed: a task answered wrongly comes back after `Gap` other tasks, again and again,
// until its last two answers were right; then the normal choice alone decides. The queue only says which
// task is due; the caller asks it once per task it is about to show and tells it every checked answer.

#include <cstdint>
#include <optional>
#include <vector>

#include "tasks/Activities.h"

namespace ss {

class ReviewQueue {
  public:
    /// Other tasks shown before a missed task returns.
    static constexpr int Gap = 3;
    /// Right answers in a row that let a missed task go.
    static constexpr int RightInARow = 2;

    struct Key {
        Activities form = Activities::none;
        int32_t id = -1;
        bool operator==(const Key&) const = default;
    };

    /// A checked answer: wrong puts the task in the queue (or back to the start of its wait), right counts
    /// towards letting it go.
    void OnAnswer(Key task, bool correct);
    /// The task to show next instead of the normal choice, if one is due; `allowed` filters tasks that may
    /// be shown now (an enabled form, a task that still exists). Each call is one task shown: the others
    /// wait one task less.
    template <class Allowed>
    std::optional<Key> Next(Allowed allowed);

    bool Empty() const { return entries.empty(); }
    size_t Size() const { return entries.size(); }
    bool Contains(Key task) const;
    void Clear() { entries.clear(); }

  private:
    struct Entry {
        Key task;
        int wait = Gap;  // other tasks still to be shown before it is due
        int rightInARow = 0;
    };
    std::vector<Entry> entries;  // in the order the tasks were first missed
};

template <class Allowed>
std::optional<ReviewQueue::Key> ReviewQueue::Next(Allowed allowed) {
    std::optional<Key> due;
    for (const Entry& e : entries) {
        if (e.wait <= 0 && allowed(e.task)) {
            due = e.task;
            break;
        }
    }
    for (Entry& e : entries) {
        if (due && e.task == *due) continue;
        if (e.wait > 0) --e.wait;
    }
    return due;
}

}  // namespace ss
