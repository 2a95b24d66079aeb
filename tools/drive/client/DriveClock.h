// A client's clock. It is stepped, by exactly one frame's time a frame however long that took, so that a journey goes
// the same way on a busy machine and can run ahead on a free one. While the game keeps time with a game server, it is
// live instead. The calendar is always the machine's, which the server shares.
#pragma once

#include "engine/base/Clock.h"

#include <mutex>

namespace cb::drive {

class DriveClock final : public Clock {
public:
    enum class EMode { Stepped, Live };

    static constexpr double kFrameSeconds = 1.0 / 60;

    double RealSeconds() const override;
    int64_t CalendarMilliseconds() const override { return m_machine.CalendarMilliseconds(); }

    void BeginFrame(EMode a_mode);

private:
    SystemClock m_machine;
    mutable std::mutex m_mutex;
    EMode m_mode = EMode::Stepped;
    double m_seconds = 0; // the time when stepped; when live, how far it is ahead of the machine's
};

} // namespace cb::drive
