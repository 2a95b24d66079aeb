/*
 * Keeps one time that does not jump when BeginFrame changes between stepping and following the
 * machine.
 */
#include "tools/drive/client/DriveClock.h"

#include <utility>

namespace cb::drive {

double DriveClock::RealSeconds() const
{
    const std::scoped_lock lock(m_mutex);
    return m_mode == EMode::Live ? m_seconds + m_machine.RealSeconds() : m_seconds;
}

void DriveClock::BeginFrame(EMode a_mode)
{
    const std::scoped_lock lock(m_mutex);
    // At 5 s stepped and 100 s on the machine, going live stores -95, which still reads as 5.
    if (a_mode != std::exchange(m_mode, a_mode))
        m_seconds += a_mode == EMode::Live ? -m_machine.RealSeconds() : m_machine.RealSeconds();
    if (a_mode == EMode::Stepped)
        m_seconds += kFrameSeconds;
}

} // namespace cb::drive
