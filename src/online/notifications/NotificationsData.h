// The texts and delays of the local notifications.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

struct NotificationsData : Asset {
    struct Notification {
        static void Describe(Type<Notification>& a_type);

        std::string technicalName;     // Scheduling the same name again replaces the earlier one.
        std::string title;             // Shown as it stands.
        std::string text;              // A text key.
        std::string text_personalized; // The key of a text with "{PLAYER}" in it, if there is one.
        std::string androidLargeIcon;
        double addingDelayInMinutes = 0;
    };

    static void Describe(Type<NotificationsData>& a_type);

    std::string smallIcon = "icon_small_cowboy";
    std::vector<Notification> reminderNotifications;
    Notification newCalendarRewardNotification;
    Notification newStarChestRewardNotification;
    Notification nextStarChestRewardInNotification;
    Notification slottableChestClaimableNotification;
    Notification slottableChestReadyToUnlockNotification;
};

} // namespace cb
