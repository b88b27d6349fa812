#pragma once
// Small operations on sequences.

#include <utility>

namespace ss {

class Extensions {
  public:
    /// Calls `action` for each element of `sequence`, in order.
    template <class Sequence, class Action>
    static void ForEach(Sequence&& sequence, Action&& action) {
        for (auto&& element : sequence) action(element);
    }
};

}  // namespace ss
