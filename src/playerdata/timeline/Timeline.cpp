/*
 * Fills a track from its record and answers which stages are reached, claimed or next. Stages may
 * be added in any order, so RefreshTimeline must run after the last one: the look-ups by index and
 * the binary searches count on ascending thresholds. A stage is reached when its threshold is at
 * or below the ticket count.
 */
#include "playerdata/timeline/Timeline.h"

#include "engine/base/Lists.h"
#include "playerdata/gains/GameUtility.h"

#include <algorithm>
#include <limits>

namespace cb {

void Timeline::SetData(const TimelineRecord& a_record)
{
    // Without this the stages of an earlier record would stay beside the new ones.
    // `lastSeenTickets` is left alone, so the screen can still animate from it.
    Clear();
    type = a_record.type == "event" ? EType::Event : a_record.type == "new_player" ? EType::NewPlayer : EType::Season;
    name = a_record.label;
    currentTickets = a_record.progress;
    // Used as an index by HasStageToClaim, so a negative count is raised to 0.
    lastClaimedStage = std::max(a_record.lastClaimedStage, 0);
    for (const TimelineRecord::Stage& record : a_record.stages) {
        TimelineStage stage{record.tickets};
        for (const Content& item : record.items)
            stage.items.push_back({item.data, GameUtility::ParseGainType(item.type)});
        AddStage(std::move(stage));
    }
}

void Timeline::AddStage(TimelineStage a_stage)
{
    maxTickets = std::max(maxTickets, a_stage.tickets);
    m_stages.push_back(std::move(a_stage));
}

void Timeline::RefreshTimeline()
{
    // Stable, so stages with equal thresholds keep the order in which they were added.
    std::ranges::stable_sort(m_stages, {}, &TimelineStage::tickets);
    minStageDelta = m_stages.size() < 2 ? 1 : std::numeric_limits<int32_t>::max();
    for (int index = 0; index < std::ssize(m_stages); ++index) {
        m_stages[index].ID = index;
        // Widened to 64 bits so that the difference of two far-apart thresholds cannot overflow.
        // Equal ones give 0 and are ignored: 10, 10, 25, 30 give a smallest gap of 5.
        const int64_t gap = index == 0 ? 0 : int64_t{m_stages[index].tickets} - m_stages[index - 1].tickets;
        if (gap > 0 && gap < minStageDelta)
            minStageDelta = static_cast<int32_t>(gap);
    }
}

void Timeline::Clear()
{
    m_stages.clear();
    maxTickets = 0;
}

const TimelineStage* Timeline::GetTimelineStage(int a_index) const
{
    return ItemAt(m_stages, a_index);
}

std::vector<TimelineStage> Timeline::GetStagesBetweenValues(int32_t a_minTickets, int32_t a_maxTickets) const
{
    std::vector<TimelineStage> stages;
    for (const TimelineStage& stage : m_stages)
        if (stage.tickets > a_minTickets && stage.tickets <= a_maxTickets)
            stages.push_back(stage);
    return stages;
}

bool Timeline::HasStageToClaim() const
{
    // The number of claimed stages is also the index of the first unclaimed one. Once all are
    // claimed it is past the end and the stage is null.
    const TimelineStage* stage = GetTimelineStage(lastClaimedStage);
    return stage && stage->tickets <= currentTickets;
}

// A threshold equal to the count is already reached: with stages at 10, 20 and 30, a count of 20
// gives index 2.
int Timeline::GetNextStageIndex() const
{
    const auto next = std::ranges::upper_bound(m_stages, currentTickets, {}, &TimelineStage::tickets);
    return next == m_stages.end() ? -1 : static_cast<int>(next - m_stages.begin());
}

// With stages at 10, 20 and 30, a count of 5 gives {0, 10}, 20 gives {20, 30} and 35 gives {30,
// 0}.
std::pair<int32_t, int32_t> Timeline::GetNearSteps(int32_t a_tickets) const
{
    const auto next = std::ranges::upper_bound(m_stages, a_tickets, {}, &TimelineStage::tickets);
    return {next == m_stages.begin() ? 0 : (next - 1)->tickets, next == m_stages.end() ? 0 : next->tickets};
}

} // namespace cb
