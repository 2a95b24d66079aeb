// The sources of real and calendar time: the machine's, and one that a test turns by hand. Both are thread-safe.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace cb {

class Clock {
public:
    virtual ~Clock() = default;

    // Since start-up; never goes back.
    virtual double RealSeconds() const = 0;
    // Since 1970, UTC.
    virtual int64_t CalendarMilliseconds() const = 0;

    int64_t RealMilliseconds() const;
};

class SystemClock final : public Clock {
public:
    double RealSeconds() const override;
    int64_t CalendarMilliseconds() const override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

class ManualClock final : public Clock {
public:
    double RealSeconds() const override;
    int64_t CalendarMilliseconds() const override;

    // Moves real and calendar time together.
    void Advance(double a_seconds);
    void SetCalendarMilliseconds(int64_t a_milliseconds);

private:
    std::atomic<int64_t> m_nanoseconds = 0; // An integer, so that many small steps add up exactly.
    std::atomic<int64_t> m_calendarAtStart = 1'700'000'000'000;
};

} // namespace cb
