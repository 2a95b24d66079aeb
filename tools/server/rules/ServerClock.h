// The time by which the books are kept: the machine's, unless a test has moved it on.
#pragma once

#include "tools/server/rules/Reward.h"

#include <chrono>

namespace cb::server {

class ServerClock {
public:
    double Precise() const
    {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + m_offset;
    }
    Seconds Now() const { return static_cast<Seconds>(Precise()); }
    void Advance(double a_seconds) { m_offset += a_seconds; }

private:
    double m_offset = 0;
};

} // namespace cb::server
