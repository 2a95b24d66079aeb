/*
 * Sums damage by landing time in an ordered map, so that TakeDue() can take entries from the front
 * until one lies in the future.
 */
#include "match/world/entities/PendingDamage.h"

#include "match/world/entities/Entity.h"

namespace cb {

bool PendingDamage::Defer(uint32_t a_damage, int64_t a_time)
{
    if (a_time < ServerNow())
        return false;
    // A new time starts from 0, so two hits of 30 for the same time are kept as 60.
    m_byTime[a_time] += a_damage;
    return true;
}

std::optional<int64_t> PendingDamage::TakeDue()
{
    std::optional<int64_t> due;
    while (!m_byTime.empty() && m_byTime.begin()->first <= ServerNow())
        due = due.value_or(0) + m_byTime.extract(m_byTime.begin()).mapped();
    return due;
}

} // namespace cb
