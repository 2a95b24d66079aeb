// Works the link's two threads against each other. In the sanitizer build this program runs under ThreadSanitizer.
#include "tests/gamelink/LinkFixture.h"

#include <filesystem>

namespace cb {
namespace {

ptrdiff_t ThreadCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

TEST_F(Link, PausingAndResumingQuicklyLeavesOneThread)
{
    const ptrdiff_t withOne = ThreadCount();
    for (int round = 0; round < 100; ++round) {
        RequestConnection();
        if (round % 20 == 0) {
            ASSERT_TRUE(RunUntil(EConnectionStatus::Connected));
            ASSERT_TRUE(Authenticate());
            servers.ResetServerTime();
            servers.StartSyncServer(EServerType::Game);
            const auto record = servers.GetServerObject(EServerType::Game);
            ASSERT_TRUE(RunUntil([&] { return record->SendPingRequest(), servers.ServerTime() != 0; }));
        }
        packets.SendClientToServerInfo(EServerType::Game, cts_Ready{});
        servers.ApplicationPause(true);
        Step();
        servers.ApplicationPause(false);
        servers.ApplicationPause(false);
        EXPECT_EQ(servers.GetServerObjectCount(), 0u);
    }

    // A joined thread may stay listed for a moment.
    EXPECT_TRUE(RunUntil([&] { return ThreadCount() == withOne; }));
    EXPECT_TRUE(Join());
    servers.Exit();
    EXPECT_TRUE(RunUntil([&] { return ThreadCount() == withOne - 1; }));
}

} // namespace
} // namespace cb
