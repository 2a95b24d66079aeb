/*
 * Puts the component classes of the reward screens into the registry it is handed, one call per
 * feature and two for the chests. It keeps no state and makes no objects: the classes appear only
 * as template arguments.
 */
#include "screens/collection/RewardTrackTypes.h"

#include "engine/scene/Type.h"
#include "screens/collection/calendar/MainMenu_RewardCalendarButton.h"
#include "screens/collection/calendar/RewardCalendarItem.h"
#include "screens/collection/calendar/RewardCalendarPanel.h"
#include "screens/collection/chests/BuyConfirmationPanel.h"
#include "screens/collection/chests/RewardDetailPanel.h"
#include "screens/collection/chests/SlottableChest.h"
#include "screens/collection/chests/SlottableChestGroup.h"
#include "screens/collection/timeline/ExpTimelinePanel.h"
#include "screens/collection/timeline/ExpTimeline_Item.h"
#include "screens/collection/timeline/ExpTimeline_LevelBox.h"
#include "screens/collection/timeline/MainMenu_TimelineButton.h"
#include "screens/collection/timeline/TimelineItemUI.h"
#include "screens/collection/timeline/TimelinePanel.h"

namespace cb {

void RegisterRewardTrackTypes(TypeRegistry& a_types)
{
    a_types.Add<SlottableChest, SlottableChestGroup, BuyConfirmationPanel>();
    // RewardDetailPanel_Item and RewardDetail_PoolPopUp have no header named after them; they come
    // in with the includes above, as ExpTimeline_Reward does below.
    a_types.Add<RewardDetailPanel, RewardDetailPanel_Item, RewardDetail_PoolPopUp>();
    a_types.Add<RewardCalendarPanel, RewardCalendarItem, MainMenu_RewardCalendarButton>();
    a_types.Add<TimelinePanel, TimelineItemUI, MainMenu_TimelineButton>();
    a_types.Add<ExpTimelinePanel, ExpTimeline_LevelBox, ExpTimeline_Item, ExpTimeline_Reward>();
}

} // namespace cb
