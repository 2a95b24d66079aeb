// Connects and disconnects handlers of one signal from several threads while the main thread raises it.
#include "engine/base/SharedSignal.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace cb {
namespace {

TEST(SharedSignal, HandlersComeAndGoFromAnyThreadWhileItIsRaised)
{
    constexpr int kThreads = 4;
    constexpr int kHandlers = 300; // by each thread, which keeps one in three
    SharedSignal<int> signal;
    std::array<Object, kThreads> owners;
    int64_t calls = 0;
    std::atomic<int> working = kThreads;

    std::vector<std::jthread> threads;
    for (Object& owner : owners) {
        threads.emplace_back([&] {
            for (int handler = 0; handler < kHandlers; ++handler) {
                const ConnectionId id = signal.Connect(owner, [&calls](int a_amount) { calls += a_amount; });
                if (handler % 3 != 0)
                    signal.Disconnect(id);
            }
            --working;
        });
    }
    while (working > 0)
        signal.Emit(0);
    threads.clear();

    signal.Emit(1);
    EXPECT_EQ(calls, kThreads * kHandlers / 3);

    for (Object& owner : owners)
        threads.emplace_back([&] { signal.Disconnect(owner); });
    threads.clear();
    EXPECT_TRUE(signal.IsEmpty());
}

} // namespace
} // namespace cb
