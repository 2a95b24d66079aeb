/*
 * Takes one reading of the clock per frame and derives from it the real and scaled times that stay
 * fixed until the next BeginFrame. The direct readings go to the installed clock each time, or to
 * the system clock when none is installed.
 */
#include "engine/base/Time.h"

#include "engine/base/Clock.h"

#include <algorithm>

namespace cb {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct FrameTime {
    double real = 0;
    double realDelta = 0;
    double scaled = 0;
    double scaledDelta = 0;
    double scale = 1;
    uint64_t count = 0;
};

FrameTime frame;
std::atomic<const Clock*> installedClock = nullptr;

} // namespace

const Clock& Time::Source()
{
    static const SystemClock systemClock;
    const Clock* clock = installedClock;
    return clock ? *clock : systemClock;
}

double Time::RealSeconds()
{
    return Source().RealSeconds();
}

int64_t Time::RealMilliseconds()
{
    return Source().RealMilliseconds();
}

int64_t Time::CalendarMilliseconds()
{
    return Source().CalendarMilliseconds();
}

double Time::Seconds(ETimeBase a_base)
{
    return a_base == ETimeBase::Scaled ? frame.scaled : frame.real;
}

float Time::Delta(ETimeBase a_base)
{
    return static_cast<float>(a_base == ETimeBase::Scaled ? frame.scaledDelta : frame.realDelta);
}

uint64_t Time::Frame()
{
    return frame.count;
}

double Time::Scale()
{
    return frame.scale;
}

void Time::SetScale(double a_scale)
{
    frame.scale = std::max(a_scale, 0.0);
}

void Time::Reset(const Clock* a_clock)
{
    // The clock goes in first, so that the start time is read from it and the first delta is
    // measured on one clock. The scale returns to 1 and the frame count to 0.
    installedClock = a_clock;
    frame = {.real = RealSeconds()};
}

void Time::BeginFrame()
{
    const double now = RealSeconds();
    frame.realDelta = now - frame.real;
    frame.real = now;
    // Only scaled time is capped: after a stall of 2 seconds at scale 0.5, realDelta is 2 and
    // scaledDelta about 0.167.
    frame.scaledDelta = std::min(frame.realDelta, kLongestFrame) * frame.scale;
    frame.scaled += frame.scaledDelta;
    ++frame.count;
}

} // namespace cb
