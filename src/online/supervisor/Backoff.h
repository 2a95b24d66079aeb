// The pace of the attempts at one link: the first two at once, then a pause of n seconds after the nth.
#pragma once

#include <cstdint>

namespace cb {

class Backoff {
public:
    static constexpr int kLongestPause = 30; // seconds

    int Attempts() const { return m_attempts; }
    bool IsBlocked() const { return m_blocked; }
    // Whether the first attempt has failed.
    bool IsFailing() const { return m_attempts > 1; }

    void CountAttempt();
    // Once a pass, after the checks: starts a pause, or ends one that is over.
    void Advance();
    void Reset() { *this = {}; }

private:
    uint8_t m_attempts = 0;
    bool m_blocked = false;
    double m_retryAt = 0;
};

} // namespace cb
