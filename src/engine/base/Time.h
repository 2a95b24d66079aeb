// The game's view of time. The stage installs its clock here and starts each frame; everything else only reads.
#pragma once

#include <cstdint>

namespace cb {

class Clock;

enum class ETimeBase { Scaled, Real };

class Time {
public:
    static constexpr double kFixedStep = 0.02;

    // Read from the clock at each call, from any thread.
    static const Clock& Source();
    static double RealSeconds();
    static int64_t RealMilliseconds();
    static int64_t CalendarMilliseconds();

    // Constant during a frame. Scaled time also ignores a stall beyond a third of a second.
    static double Seconds(ETimeBase a_base = ETimeBase::Scaled);
    static float Delta(ETimeBase a_base = ETimeBase::Scaled);
    static uint64_t Frame();

    static double Scale();
    static void SetScale(double a_scale);

    // Starts over on another clock, which must stay until it is replaced; null is the machine's.
    static void Reset(const Clock* a_clock);
    static void BeginFrame();
};

} // namespace cb
