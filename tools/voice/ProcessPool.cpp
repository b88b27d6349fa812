/*
 * Splits the indexes among forked children and learns the outcome from their exit statuses alone.
 * Whatever a job changes in memory stays in its child.
 */
#include "ProcessPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace ss {

std::vector<bool> ProcessPool::Run(const std::vector<std::size_t>& indexes, int workers,
                                   const std::function<void()>& setUp,
                                   const std::function<bool(std::size_t)>& job) {
    std::vector<bool> done(indexes.size(), false);
    if (indexes.empty()) return done;
    const std::size_t count =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(workers, 1)), 1, indexes.size());
    // Text still buffered here would be copied into each child and printed again.
    std::fflush(stdout);
    std::fflush(stderr);

    std::vector<pid_t> children(count, -1);
    for (std::size_t w = 0; w < count; ++w) {
        const pid_t pid = fork();
        if (pid == 0) {
            setUp();
            bool ok = true;
            // With five indexes and two workers, worker 0 takes positions 0, 2, 4 and worker 1
            // takes 1, 3. Calling the job before testing ok keeps going after a failure.
            for (std::size_t i = w; i < indexes.size(); i += count) ok = job(indexes[i]) && ok;
            std::fflush(stdout);
            std::fflush(stderr);
            _exit(ok ? 0 : 1);
        }
        children[w] = pid;
        if (pid < 0) std::perror("voice: fork");
    }
    for (std::size_t w = 0; w < count; ++w) {
        // A share whose fork failed stays false.
        if (children[w] < 0) continue;
        int status = 0;
        const bool ok =
            waitpid(children[w], &status, 0) == children[w] && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        for (std::size_t i = w; i < indexes.size(); i += count) done[i] = ok;
    }
    return done;
}

}  // namespace ss
