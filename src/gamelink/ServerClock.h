// The estimate of the game server's clock, and the ticks derived from it. Times are milliseconds.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace cb {

class ServerClock {
public:
    static constexpr int kSyncCountRequired = 5;
    static constexpr int64_t kSyncTimeout = 1000;
    static constexpr int kDelayedTickCount = 3;

    // Forgets the answers of an earlier synchronisation.
    void BeginSync();

    // The id of a request to send now, stamped as sent; nothing while the last one may still be answered in time.
    std::optional<uint16_t> NextSyncRequest();

    // May be called from the network thread. A late answer counts too; the fifth sets the clock.
    void OnSyncPacketReceive(int64_t a_serverTime, uint16_t a_syncId);

    // Lets the clock run from a_serverTime without any server, for a scene that has none.
    void RunLocally(int64_t a_serverTime);

    void Reset();

    bool IsInitialized() const { return m_initialized; }
    void SetInitialized(bool a_initialized) { m_initialized = a_initialized; }
    void SetTickDuration(uint16_t a_tickDuration) { m_tickDuration = a_tickDuration; }

    // Both run three ticks behind the server, and are 0 until the clock is set.
    int64_t ServerTime() const { return TimeFrom(m_serverTimeOffset); }
    int64_t ServerTimeWithPing() const { return TimeFrom(m_serverTimeWithPingOffset); }

    int64_t GetCurrentRealTick() const;

    // The full tick that a message's one-byte tick stands for, near the current one.
    int64_t GetRealTickFromTick(uint8_t a_tick) const;
    int64_t GetServerTimeFromRealTick(int64_t a_tick) const { return a_tick * m_tickDuration; }

private:
    int64_t TimeFrom(const std::atomic<int64_t>& a_offset) const;

    std::mutex m_syncMutex;
    std::map<uint16_t, int64_t> m_syncHandlers; // when each unanswered request went out
    int64_t m_syncServerDeltas = 0;             // sum of the round trips
    uint16_t m_currentSyncId = 0;
    int m_syncCount = 0;

    std::atomic<int64_t> m_serverTimeOffset = 0;
    std::atomic<int64_t> m_serverTimeWithPingOffset = 0;
    std::atomic<bool> m_initialized = false; // set after the offsets
    uint16_t m_tickDuration = 0;
};

} // namespace cb
