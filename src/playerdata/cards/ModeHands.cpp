/*
 * Hands are made on demand by index, and the active one is just a number into them.
 */
#include "playerdata/cards/ModeHands.h"

#include <algorithm>

namespace cb {

Hand& ModeHands::GetHandById(size_t a_id)
{
    if (a_id >= m_hands.size())
        m_hands.resize(a_id + 1);
    return m_hands.at(a_id);
}

uint8_t ModeHands::GetNextHandId() const
{
    // With 3 hands, 2 is followed by 0. Without hands the modulo would divide by zero.
    const size_t next = activeHandIndex + 1u;
    return static_cast<uint8_t>(m_hands.empty() ? next : next % m_hands.size());
}

bool ModeHands::IsHandsValid() const
{
    return std::ranges::all_of(m_hands, &Hand::IsValid);
}

} // namespace cb
