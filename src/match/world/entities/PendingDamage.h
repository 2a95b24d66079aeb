// Damage that is known in advance and lands at a server time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace cb {

class PendingDamage {
public:
    // False, and nothing is kept, when that time is already past.
    bool Defer(uint32_t a_damage, int64_t a_time);
    // Removes all that is due, and returns its sum; nothing when no damage fell due, and 0 when only damages of 0 did.
    std::optional<int64_t> TakeDue();
    void Clear() { m_byTime.clear(); }

private:
    std::map<int64_t, int64_t> m_byTime;
};

} // namespace cb
