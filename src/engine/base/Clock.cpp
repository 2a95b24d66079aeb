#include "engine/base/Clock.h"

#include <cmath>

namespace cb {

int64_t Clock::RealMilliseconds() const
{
    // Rounded to microseconds first, as a whole number of milliseconds may lie just below itself in seconds.
    return std::llround(RealSeconds() * 1e6) / 1000;
}

double SystemClock::RealSeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

int64_t SystemClock::CalendarMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double ManualClock::RealSeconds() const
{
    return static_cast<double>(m_nanoseconds) / 1e9;
}

int64_t ManualClock::CalendarMilliseconds() const
{
    return m_calendarAtStart + RealMilliseconds();
}

void ManualClock::Advance(double a_seconds)
{
    m_nanoseconds += std::llround(a_seconds * 1e9);
}

void ManualClock::SetCalendarMilliseconds(int64_t a_milliseconds)
{
    m_calendarAtStart = a_milliseconds - RealMilliseconds();
}

} // namespace cb
