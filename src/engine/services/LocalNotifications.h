// Notices that the device shows at a set time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cb {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTime = 0; // ms since 1970, UTC
    int number = 0;       // The count shown with it.
    std::string intentData;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& a_channel) = 0;
    // Replaces the notification of the given id, or picks a free one. Returns the id.
    virtual int Schedule(const LocalNotification& a_notification, std::optional<int> a_id) = 0;
    virtual void Cancel(int a_id) = 0;
    // Those on show as well as those to come.
    virtual void CancelAll() = 0;
};

} // namespace cb
