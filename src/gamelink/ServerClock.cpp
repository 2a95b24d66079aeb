/*
 * Estimates the server's time from timed requests and converts it to ticks. NextSyncRequest stamps
 * each request under its id, OnSyncPacketReceive adds up the round trips, and the last answer
 * needed fixes two offsets to the local clock. The mutex guards the exchange of requests and
 * answers, while the offsets and the flag are atomic and read without it.
 */
#include "gamelink/ServerClock.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <fmt/format.h>

namespace cb {
namespace {

// Some 140,000 years: a later time is no clock's, and would overflow the sums made with it.
constexpr int64_t kLatestServerTime = int64_t{1} << 52;

} // namespace

void ServerClock::BeginSync()
{
    const std::lock_guard lock(m_syncMutex);
    m_syncHandlers.clear();
    m_syncServerDeltas = 0;
    m_currentSyncId = 0;
    m_syncCount = 0;
}

std::optional<uint16_t> ServerClock::NextSyncRequest()
{
    const std::lock_guard lock(m_syncMutex);
    const int64_t now = Time::RealMilliseconds();
    // An answered request has left the map, so the next goes out at once; an unanswered one holds
    // it back for kSyncTimeout.
    const auto last = m_syncHandlers.find(static_cast<uint16_t>(m_currentSyncId - 1));
    if (m_syncCount >= kSyncCountRequired || (last != m_syncHandlers.end() && now - last->second < kSyncTimeout))
        return std::nullopt;

    m_syncHandlers[m_currentSyncId] = now;
    return m_currentSyncId++;
}

void ServerClock::OnSyncPacketReceive(int64_t a_serverTime, uint16_t a_syncId)
{
    const std::lock_guard lock(m_syncMutex);
    const auto request = m_syncHandlers.find(a_syncId);
    if (request == m_syncHandlers.end() || a_serverTime < 0 || a_serverTime > kLatestServerTime)
        return;

    const int64_t now = Time::RealMilliseconds();
    m_syncServerDeltas += now - request->second;
    m_syncHandlers.erase(request);
    if (++m_syncCount < kSyncCountRequired)
        return;

    // The sum covers five round trips there and back: 400 ms in all gives 400 / 10 = 40 ms for one
    // way.
    const int64_t halfRoundTrip = m_syncServerDeltas / (int64_t{2} * kSyncCountRequired);
    m_serverTimeOffset = a_serverTime + halfRoundTrip - now;
    m_serverTimeWithPingOffset = a_serverTime - now;
    Log(ELogLevel::Info, "Sync",
        fmt::format("Received ServerTime: {}ms / Corrected ServerTime: {}ms / SendingTime: {}ms ({} / {})",
                    a_serverTime, a_serverTime + halfRoundTrip, halfRoundTrip, m_serverTimeOffset.load(),
                    m_serverTimeWithPingOffset.load()));
    m_initialized = true;
    // With the map empty, answers still under way match no request and cannot move the clock.
    m_syncHandlers.clear();
}

void ServerClock::RunLocally(int64_t a_serverTime)
{
    m_serverTimeOffset = m_serverTimeWithPingOffset = a_serverTime - Time::RealMilliseconds();
    m_initialized = true;
}

void ServerClock::Reset()
{
    const std::lock_guard lock(m_syncMutex);
    m_syncHandlers.clear();
    m_initialized = false;
    m_serverTimeOffset = 0;
    m_serverTimeWithPingOffset = 0;
}

int64_t ServerClock::TimeFrom(const std::atomic<int64_t>& a_offset) const
{
    return m_initialized ? a_offset + Time::RealMilliseconds() - int64_t{kDelayedTickCount} * m_tickDuration : 0;
}

int64_t ServerClock::GetCurrentRealTick() const
{
    return m_tickDuration != 0 ? ServerTime() / m_tickDuration : 0;
}

int64_t ServerClock::GetRealTickFromTick(uint8_t a_tick) const
{
    if (m_tickDuration == 0)
        return 0;

    const int64_t current = GetCurrentRealTick();
    const int64_t lowByte = current & 0xff;
    const int64_t tick = current - lowByte + a_tick;
    // At tick 515 (low byte 3), a_tick 250 gives 762, almost a round ahead, so it becomes 506.
    if (a_tick > 128 && lowByte < 64)
        return tick - 256;
    // At tick 510 (low byte 254), a_tick 2 gives 258, which lies behind, so it becomes 514.
    if (a_tick < 128 && lowByte > 192)
        return tick + 256;
    return tick;
}

} // namespace cb
