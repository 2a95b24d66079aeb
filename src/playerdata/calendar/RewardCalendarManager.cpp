/*
 * Keeps one shared calendar per guid, so a repeated answer gives back the object that others may
 * already hold.
 */
#include "playerdata/calendar/RewardCalendarManager.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "playerdata/api/RequestSender.h"

namespace cb {

std::shared_ptr<RewardCalendar>
RewardCalendarManager::CreateCalendar(const RetrieveRewardCalendar_ReponseJson& a_answer)
{
    const auto calendar = FindShared(m_rewardCalendars, a_answer.guid, &RewardCalendar::guid);
    return calendar ? calendar : m_rewardCalendars.emplace_back(std::make_shared<RewardCalendar>(a_answer));
}

std::shared_ptr<RewardCalendar> RewardCalendarManager::GetCalendar() const
{
    if (!m_rewardCalendars.empty())
        return m_rewardCalendars.front();
    // The answer comes in a later frame, so this call still returns null and the caller has to ask
    // again.
    Core::Instance().requestSender->RequestApiIfNeverReceived(EApiRequest::RetrievePlayerRewardCalendar);
    return nullptr;
}

void RewardCalendarManager::DeleteCalendar(const std::string& a_guid)
{
    // An unknown guid gives null, which matches no entry.
    std::erase(m_rewardCalendars, FindShared(m_rewardCalendars, a_guid, &RewardCalendar::guid));
}

} // namespace cb
