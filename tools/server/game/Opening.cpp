/*
 * Keeps time with the opening clip without hearing from the client where it stands. The clip is a
 * span of stretches cut at its pauses; ShouldAllowResume announces a pause, Resume drops the
 * finished stretch and restarts the clock, and IsOver ends the last one or gives up on a long
 * pause.
 */
#include "tools/server/game/Opening.h"

#include <array>

namespace cb::server {
namespace {

constexpr std::array<int64_t, 1> kSweep{4000};
// Four stretches make three pauses; the single stretch of a sweep makes none.
constexpr std::array<int64_t, 4> kBriefing{1000, 1500, 1500, 1500};

constexpr int64_t kReadingTime = 500;
constexpr int64_t kClientLag = 100;

// A player who has walked away must not keep the match for ever.
constexpr int64_t kLongestPause = 120'000;

} // namespace

Opening::Opening(EKind a_kind, int64_t a_now) : m_kind(a_kind), m_stretches(kSweep), m_stretchStartedAt(a_now)
{
    if (a_kind == EKind::Briefing)
        m_stretches = kBriefing;
}

ECinematic Opening::ClipFor(uint8_t a_team) const
{
    if (m_kind == EKind::Briefing)
        return ECinematic::Briefing;
    return a_team == 0 ? ECinematic::OpeningFromLeft : ECinematic::OpeningFromRight;
}

bool Opening::ShouldAllowResume(int64_t a_now)
{
    // The first briefing pause can be resumed 1000 + 500 = 1500 ms after the start.
    if (m_mayResume || m_stretches.size() == 1 || a_now < m_stretchStartedAt + m_stretches.front() + kReadingTime)
        return false;
    m_mayResume = true;
    return true;
}

void Opening::Resume(int64_t a_now)
{
    // Ignores a resume that was not allowed yet, or a second one for the same pause, so a stretch
    // is never skipped and the span never runs empty.
    if (!m_mayResume)
        return;
    m_mayResume = false;
    m_stretches = m_stretches.subspan(1);
    m_stretchStartedAt = a_now;
}

bool Opening::IsOver(int64_t a_now) const
{
    // The last briefing stretch ends after 1500 + 100 ms. Before it, the limit counts from the
    // start of the stretch, not from the pause.
    return a_now >= m_stretchStartedAt + (m_stretches.size() == 1 ? m_stretches.front() + kClientLag : kLongestPause);
}

} // namespace cb::server
