// Waiting for what another thread or process will do.
#pragma once

#include <chrono>
#include <thread>

namespace cb {

// Whether the condition comes true within a time that is generous even on a loaded machine.
bool Eventually(auto a_condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!a_condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace cb
