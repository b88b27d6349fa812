#pragma once
// Runs independent jobs in forked worker processes. The voice is not thread-safe, and a process per
// worker keeps each synthesiser's state to itself.

#include <functional>
#include <vector>

namespace ss {

class ProcessPool {
  public:
    /// Runs `job(i)` for every i in `indexes`, spread over at most `workers` processes, each of which
    /// first calls `setUp` once. Returns, per index, whether its worker finished every one of its jobs.
    static std::vector<bool> Run(const std::vector<std::size_t>& indexes, int workers,
                                 const std::function<void()>& setUp,
                                 const std::function<bool(std::size_t)>& job);
};

}  // namespace ss
