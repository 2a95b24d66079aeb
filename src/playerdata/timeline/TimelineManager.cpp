/*
 * Keeps the running tracks in the order they were created, the first being the current one.
 */
#include "playerdata/timeline/TimelineManager.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "playerdata/api/RequestSender.h"

namespace cb {

std::shared_ptr<Timeline> TimelineManager::CreateTimeline(const std::string& a_guid)
{
    const auto timeline = GetTimeline(a_guid);
    if (!timeline)
        return m_timelines.emplace_back(std::make_shared<Timeline>(a_guid));
    // Emptied in place, so whoever holds this timeline sees the new stages too. Its ticket and
    // claim counts stay until SetData.
    timeline->Clear();
    return timeline;
}

void TimelineManager::DeleteTimeline(const std::string& a_guid)
{
    // Only the list lets go; a screen that still holds the pointer keeps the timeline alive.
    std::erase(m_timelines, GetTimeline(a_guid));
}

std::shared_ptr<Timeline> TimelineManager::GetTimeline() const
{
    if (!m_timelines.empty())
        return m_timelines.front();
    Core::Instance().requestSender->RequestApiIfNeverReceived(EApiRequest::RetrievePlayerTimelines);
    return nullptr;
}

std::shared_ptr<Timeline> TimelineManager::GetTimeline(const std::string& a_guid) const
{
    return FindShared(m_timelines, a_guid, &Timeline::guid);
}

} // namespace cb
