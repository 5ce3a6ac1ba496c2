#pragma once
// Independent jobs on worker threads: how many workers a run takes, and the hand-out of its jobs.
#include <cstddef>
#include <functional>
#include <vector>

namespace zep {

// The workers for `jobs` jobs when `threads` are asked for (0: one per core); never more than the jobs,
// at least one.
unsigned worker_count(unsigned threads, std::size_t jobs);

// Runs job(order[0], w), job(order[1], w), ... on `workers` threads, each worker w (0 to workers - 1)
// taking the next job of `order` as it becomes free; returns when every job is done. With one worker the
// jobs run in order on the calling thread. A job must not throw.
void run_in_parallel(const std::vector<std::size_t>& order, unsigned workers,
                     const std::function<void(std::size_t, unsigned)>& job);

// 0, 1, ..., n - 1.
std::vector<std::size_t> in_order(std::size_t n);

} // namespace zep
