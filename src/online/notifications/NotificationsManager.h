// Schedules the notices that call the player back: reminders after an absence, and rewards as they come due.
#pragma once

#include "core/Manager.h"
#include "engine/services/LocalNotifications.h"
#include "online/notifications/NotificationsData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cb {

class NotificationsManager : public Manager {
public:
    using Notification = NotificationsData::Notification;

    // Drops what an earlier run has scheduled, and starts the reminders.
    void Init() override;
    // The reminders count from each return.
    void ApplicationPause(bool a_paused) override;

    void ScheduleReminderNotifications();
    // In milliseconds since 1970, UTC.
    void ScheduleNotificationWithFireTime(int64_t a_fireTime, const Notification& a_entry);
    void ScheduleNotificationIn(double a_seconds, const Notification& a_entry);
    void ScheduleNextStarChestRewardNotification(uint32_t a_starCount);
    void CancelScheduledNotification(const std::string& a_technicalName);

    // The body of a notice. It calls the player by name once they have chosen one.
    static std::string ParseNotificationText(const Notification& a_entry,
                                             const std::vector<std::string>& a_arguments = {});

    std::shared_ptr<const NotificationsData> notificationsData = std::make_shared<NotificationsData>();

private:
    LocalNotification Compose(const Notification& a_entry, int64_t a_fireTime,
                              const std::vector<std::string>& a_arguments = {}) const;
    void ScheduleNotification(const std::string& a_technicalName, const LocalNotification& a_notification);

    std::map<std::string, int> m_notificationList; // The id of each name that was scheduled in this run.
};

} // namespace cb
