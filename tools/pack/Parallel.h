// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace cb::pack {

// a_work must not throw.
inline void ForEachInParallel(size_t a_count, const std::function<void(size_t)>& a_work)
{
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(a_count, std::max(std::thread::hardware_concurrency(), 1u))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < a_count; index = next++)
                a_work(index);
        });
    }
}

} // namespace cb::pack
