// The ticket tracks that are running for the player.
#pragma once

#include "core/Manager.h"
#include "playerdata/timeline/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class TimelineManager : public Manager {
public:
    // A timeline that exists already is emptied.
    std::shared_ptr<Timeline> CreateTimeline(const std::string& a_guid);
    void DeleteTimeline(const std::string& a_guid);

    // The current one. When there is none it is null, and the server is asked unless it has answered already.
    std::shared_ptr<Timeline> GetTimeline() const;
    std::shared_ptr<Timeline> GetTimeline(const std::string& a_guid) const;
    int GetTimelineCount() const { return static_cast<int>(m_timelines.size()); }
    std::vector<std::shared_ptr<Timeline>> GetAllTimelines() const { return m_timelines; }

private:
    std::vector<std::shared_ptr<Timeline>> m_timelines;
};

} // namespace cb
