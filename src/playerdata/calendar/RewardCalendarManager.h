// The reward calendars that are running for the player.
#pragma once

#include "core/Manager.h"
#include "playerdata/calendar/RewardCalendar.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class RewardCalendarManager : public Manager {
public:
    // A calendar that exists already is left as it is.
    std::shared_ptr<RewardCalendar> CreateCalendar(const RetrieveRewardCalendar_ReponseJson& a_answer);
    // The current one. When there is none it is null, and the server is asked unless it has answered already.
    std::shared_ptr<RewardCalendar> GetCalendar() const;
    void DeleteCalendar(const std::string& a_guid);
    void DeleteAllCalendars() { m_rewardCalendars.clear(); }

private:
    std::vector<std::shared_ptr<RewardCalendar>> m_rewardCalendars;
};

} // namespace cb
