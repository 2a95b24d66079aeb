// A ticket track: stages that open at ticket thresholds and are claimed in order.
#pragma once

#include "playerdata/records/TrackRecords.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cb {

struct TimelineItem {
    std::string data;
    EGainType type = EGainType::None;
};

struct TimelineStage {
    int32_t tickets = 0;
    int ID = 0; // Its index, once the stages are sorted.
    std::vector<TimelineItem> items;
};

class Timeline {
public:
    enum class EType { Event, NewPlayer, Season };

    explicit Timeline(std::string a_guid) : guid(std::move(a_guid)) {}

    void SetData(const TimelineRecord& a_record);
    void AddStage(TimelineStage a_stage);
    // Sorts and numbers the stages, and measures their spacing.
    void RefreshTimeline();
    void Clear();

    // Null for an index outside the track. Pointers to stages last until the next SetData.
    const TimelineStage* GetTimelineStage(int a_index) const;
    const std::vector<TimelineStage>& GetAllTimelineStage() const { return m_stages; }
    // The stages above the first count, up to and with the second.
    std::vector<TimelineStage> GetStagesBetweenValues(int32_t a_minTickets, int32_t a_maxTickets) const;
    // The first stage that is not reached, or -1.
    int GetNextStageIndex() const;
    // Whether the first stage that is not claimed is reached.
    bool HasStageToClaim() const;
    // Full, with every stage claimed.
    bool IsFinished() const { return currentTickets >= maxTickets && !HasStageToClaim(); }
    // The thresholds on either side of a count; 0 where there is none.
    std::pair<int32_t, int32_t> GetNearSteps(int32_t a_tickets) const;

    void SetTickets(int32_t a_tickets) { currentTickets = a_tickets; }
    void SetLastSeenTickets(int32_t a_tickets) { lastSeenTickets = a_tickets; }
    void MarkAsSeen() { lastSeenTickets = currentTickets; }
    void PlayerClaimRewards() { ++lastClaimedStage; }

    std::string guid;
    std::string name; // A text key.
    EType type = EType::Season;
    int32_t currentTickets = 0;
    int32_t lastSeenTickets = 0;  // What the screen last showed, and animates from.
    int32_t lastClaimedStage = 0; // The number of stages claimed.
    int32_t maxTickets = 0;
    int32_t minStageDelta = 1; // The smallest gap above 0 between two stages.

private:
    std::vector<TimelineStage> m_stages;
};

} // namespace cb
