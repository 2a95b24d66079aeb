/*
 * Checks tasks, which are coroutines owned by an object: when they start, resume, stop and pass on
 * exceptions. A started task runs at once up to its first co_await, and Step then drives it frame
 * by frame. Worker supplies the coroutines, and its count shows how far they got.
 */
#include "tests/engine/StageTest.h"

namespace cb {
namespace {

struct Worker : Component {
    Task Count()
    {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }

    // Stops itself while running, then goes on to its next co_await, so its frame and the local
    // string must last until then. Each run adds 100; the -1 shows up if a stopped task is ever
    // resumed.
    Task RestartItself(int a_times)
    {
        const std::string local(100, 'x');
        co_await NextFrame();
        running.Stop();
        if (a_times > 0)
            running = StartTask(RestartItself(a_times - 1));
        count += static_cast<int>(local.size());
        co_await NextFrame();
        count = -1;
    }

    static Task Fail()
    {
        co_await NextFrame();
        throw std::runtime_error("failed");
    }

    int count = 0;
    TaskHandle running;
};

struct Tasks : StageTest {
    Worker& worker = NewNode().Add<Worker>();
};

TEST_F(Tasks, EndWhenTheirNodeIsDeactivatedWhileDelayedCallsGoOn)
{
    const TaskHandle counting = worker.StartTask(worker.Count());
    EXPECT_EQ(worker.count, 1);
    CallLater(0.3, {worker, [this] { worker.count += 100; }});
    CallLater(0.1, {worker, [] { FAIL(); }}).Stop();
    Step();
    worker.SetActive(false);
    EXPECT_FALSE(worker.StartTask(worker.Count()).IsRunning());
    worker.SetActive(true);
    Step();
    // The task ended with the deactivation and does not come back, and the one refused above did
    // not even begin: count is still 2.
    EXPECT_EQ(worker.count, 2);
    EXPECT_FALSE(counting.IsRunning());
    Step();
    // The third step reaches 0.3 seconds, and the delayed call has outlived the deactivation.
    EXPECT_EQ(worker.count, 102);
}

TEST_F(Tasks, MayRestartThemselves)
{
    worker.running = worker.StartTask(worker.RestartItself(2));
    Step(0.1, 10);
    // Runs with 2, 1 and 0 left make three times 100.
    EXPECT_EQ(worker.count, 300);
}

TEST_F(Tasks, WaitInScaledOrRealTimeAndNeverOutliveTheirOwner)
{
    auto owner = std::make_unique<Object>();
    std::string done;
    Time::SetScale(0.5);
    StartTask(*owner, [&]() -> Task {
        co_await WaitRealSeconds(0.4);
        done += 'r';
        // At half speed 0.2 scaled seconds take 0.4 real ones: 'r' comes at the fourth step and
        // 's' at the eighth.
        co_await WaitSeconds(0.2);
        done += 's';
        co_await WaitUntil([&] { return !owner; });
        done += '!';
    });
    Step(0.1, 7);
    EXPECT_EQ(done, "r");
    Step();
    EXPECT_EQ(done, "rs");
    // Makes the awaited condition true, but the task ends with its owner, so '!' is not added.
    owner.reset();
    Step();
    EXPECT_EQ(done, "rs");
}

TEST_F(Tasks, PassAnExceptionToTheirCallerOrReportIt)
{
    worker.StartTask([this]() -> Task {
        try {
            co_await Worker::Fail();
        } catch (const std::runtime_error&) {
            ++worker.count;
        }
        // Started as a task of its own, Fail has its exception reported, and waiting for it just
        // ends; awaited directly, as above, it throws into the caller.
        co_await worker.StartTask(Worker::Fail());
        ++worker.count;
    });
    Step(0.1, 4);
    EXPECT_EQ(worker.count, 2);
    EXPECT_THAT(std::exchange(exceptions, {}), testing::ElementsAre("failed"));
}

} // namespace
} // namespace cb
