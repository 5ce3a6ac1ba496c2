#include "optimiser/parallel_runs.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

namespace zep {

unsigned worker_count(unsigned threads, std::size_t jobs) {
    const unsigned asked = threads == 0 ? std::max(1u, std::thread::hardware_concurrency()) : threads;
    return static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(asked, jobs)));
}

void run_in_parallel(const std::vector<std::size_t>& order, unsigned workers,
                     const std::function<void(std::size_t, unsigned)>& job) {
    if (workers <= 1) {
        for (std::size_t k : order)
            job(k, 0);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&](unsigned worker) {
        for (std::size_t i; (i = next++) < order.size();)
            job(order[i], worker);
    };
    std::vector<std::jthread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back(work, w);
}

std::vector<std::size_t> in_order(std::size_t n) {
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

} // namespace zep
