/*
 * Plays videos and notifications through the host, and writes analytics events to the log. A
 * watched video goes from the host's prompt on to the reward report, and m_playing blocks another
 * until the last answer is in. Notifications wait in m_scheduled, which one task polls until it is
 * empty.
 */
#include "engine/services/sandbox/SandboxMedia.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>

namespace cb {

void SandboxVideo::Show(const std::string& a_placement, const std::string& a_gamerSid, Callback<EVideoResult> a_done)
{
    if (!IsReady(a_placement)) {
        a_done(EVideoResult::Failed);
        return;
    }
    const auto finish = [this, a_done](bool a_rewarded) {
        m_playing = false;
        // A video that was watched still ends as Failed if the reward report is not accepted.
        a_done(a_rewarded ? EVideoResult::Finished : EVideoResult::Failed);
    };
    const auto onClosed = [this, a_gamerSid, finish](bool a_watched) {
        if (a_watched)
            m_host->ReportVideoReward(a_gamerSid, {*this, finish});
        else
            finish(false);
    };
    // Set before asking, because an answer that comes at once has to find it set and clear it.
    m_playing = true;
    m_host->Ask(SandboxHost::EPrompt::Video, a_placement, {*this, onClosed});
}

int SandboxNotifications::Schedule(const LocalNotification& a_notification, std::optional<int> a_id)
{
    if (!m_channels.contains(a_notification.channelId))
        throw std::logic_error("unknown notification channel " + a_notification.channelId);
    const int id = a_id ? *a_id : m_nextId++;
    m_scheduled[id] = a_notification;
    // The task ends once nothing is scheduled, so a later call has to start it again.
    if (!m_watch.IsRunning())
        m_watch = StartTask(*this, ShowWhenDue());
    return id;
}

Task SandboxNotifications::ShowWhenDue()
{
    while (!m_scheduled.empty()) {
        co_await WaitRealSeconds(1);
        const int64_t now = Time::CalendarMilliseconds();
        const auto due =
            std::ranges::find_if(m_scheduled, [now](const auto& a_entry) { return a_entry.second.fireTime <= now; });
        // Shows at most one notification a round, by lowest id and not by time: three that are due
        // together take three rounds. Extracting removes the entry before the host is called.
        if (due != m_scheduled.end())
            m_host->ShowNotification(m_scheduled.extract(due).mapped());
    }
}

void SandboxAnalytics::Report(const std::string& a_event, const Parameters& a_parameters)
{
    Value parameters = Value::MakeObject();
    for (const auto& [name, value] : a_parameters)
        parameters.Set(name, value);
    Log(ELogLevel::Info, m_name, a_event + ' ' + WriteJson(parameters));
}

} // namespace cb
