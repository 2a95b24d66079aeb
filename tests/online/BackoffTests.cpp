// The pace of the supervisor's attempts, on a clock turned by hand.
#include "engine/base/Clock.h"
#include "engine/base/Time.h"
#include "online/supervisor/Backoff.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

class Pace : public testing::Test {
protected:
    Pace() { Time::Reset(&time); }
    ~Pace() override { Time::Reset(nullptr); }

    // Makes one attempt, then passes once a second until the next may go; gives the seconds waited.
    int Attempt()
    {
        backoff.CountAttempt();
        backoff.Advance();
        int waited = 0;
        while (backoff.IsBlocked()) {
            time.Advance(1);
            ++waited;
            backoff.Advance();
        }
        return waited;
    }

    ManualClock time;
    Backoff backoff;
};

TEST_F(Pace, GrowsBySecondsUpToHalfAMinuteAndNeverStartsAgainByItself)
{
    EXPECT_EQ(Attempt(), 0);
    EXPECT_FALSE(backoff.IsFailing());
    for (const int attempt : {2, 3, 4})
        EXPECT_EQ(Attempt(), attempt + 1) << attempt;

    // An 8-bit count that wrapped would start the pauses, and the banner, all over again.
    for (int attempt = 5; attempt <= 600; ++attempt)
        Attempt();
    EXPECT_EQ(backoff.Attempts(), 255);
    EXPECT_TRUE(backoff.IsFailing());
    EXPECT_EQ(Attempt(), 31);

    backoff.Reset();
    EXPECT_EQ(Attempt(), 0);
}

} // namespace
} // namespace cb
