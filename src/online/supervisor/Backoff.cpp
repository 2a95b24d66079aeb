/*
 * Spaces out repeated attempts: one call of Advance starts a pause and a later one ends it.
 */
#include "online/supervisor/Backoff.h"

#include "engine/base/Time.h"
#include "playerdata/Saturating.h"

#include <algorithm>

namespace cb {

void Backoff::CountAttempt()
{
    m_attempts = SaturatingAdd(m_attempts, 1);
}

void Backoff::Advance()
{
    if (!IsFailing())
        return;
    if (m_blocked) {
        m_blocked = Time::RealSeconds() <= m_retryAt;
    } else {
        m_blocked = true;
        // After 2 attempts this waits 2 seconds, after 40 it waits 30.
        m_retryAt = Time::RealSeconds() + std::min(Attempts(), kLongestPause);
    }
}

} // namespace cb
