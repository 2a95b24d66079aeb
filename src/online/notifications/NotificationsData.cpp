/*
 * Describes the notification asset and its nested entry type to the type system, pairing each
 * field name with a member. The asset holds one list of entries and five single ones, and all of
 * them rely on the description of the nested type.
 */
#include "online/notifications/NotificationsData.h"

#include "engine/scene/Type.h"

namespace cb {

void NotificationsData::Notification::Describe(Type<Notification>& a_type)
{
    // Only the name and the text are marked as required. The other members start out empty or, for
    // the delay, at 0.
    a_type.Required("technicalName", &Notification::technicalName);
    a_type.Field("title", &Notification::title);
    a_type.Required("text", &Notification::text);
    a_type.Field("text_personalized", &Notification::text_personalized);
    a_type.Field("androidLargeIcon", &Notification::androidLargeIcon);
    a_type.Field("addingDelayInMinutes", &Notification::addingDelayInMinutes);
}

void NotificationsData::Describe(Type<NotificationsData>& a_type)
{
    a_type.Field("smallIcon", &NotificationsData::smallIcon);
    a_type.Field("reminderNotifications", &NotificationsData::reminderNotifications);
    a_type.Field("newCalendarRewardNotification", &NotificationsData::newCalendarRewardNotification);
    a_type.Field("newStarChestRewardNotification", &NotificationsData::newStarChestRewardNotification);
    a_type.Field("nextStarChestRewardInNotification", &NotificationsData::nextStarChestRewardInNotification);
    a_type.Field("slottableChestClaimableNotification", &NotificationsData::slottableChestClaimableNotification);
    a_type.Field("slottableChestReadyToUnlockNotification",
                 &NotificationsData::slottableChestReadyToUnlockNotification);
}

} // namespace cb
