/*
 * Ties the managers of the player's data to their EManager ids and to the Core members through
 * which other code reaches them. One call of AddPlayerDataManagers puts these entries in the table
 * it is given. TempStorage, for one, reads Core's groupManager when a match is selected, so the id
 * and the member in a line must belong to the same manager.
 */
#include "playerdata/PlayerDataManagers.h"

#include "core/ManagerTable.h"
#include "playerdata/TempStorage.h"
#include "playerdata/calendar/RewardCalendarManager.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/chests/ChestManager.h"
#include "playerdata/clan/ChatManager.h"
#include "playerdata/group/GroupManager.h"
#include "playerdata/inventory/InventoryManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/shop/ShopManager.h"
#include "playerdata/story/StoryManager.h"
#include "playerdata/timeline/TimelineManager.h"

namespace cb {

void AddPlayerDataManagers(ManagerTable& a_managers)
{
    a_managers.Add(EManager::Card, &Core::cardManager);
    a_managers.Add(EManager::Chat, &Core::chatManager);
    a_managers.Add(EManager::Chest, &Core::chestManager);
    a_managers.Add(EManager::Group, &Core::groupManager);
    a_managers.Add(EManager::Inventory, &Core::inventoryManager);
    a_managers.Add(EManager::Profile, &Core::profilManager);
    a_managers.Add(EManager::RewardCalendar, &Core::rewardCalendarManager);
    a_managers.Add(EManager::Shop, &Core::shopManager);
    a_managers.Add(EManager::Story, &Core::storyManager);
    a_managers.Add(EManager::TempStorage, &Core::tempStorage);
    a_managers.Add(EManager::Timeline, &Core::timelineManager);
}

} // namespace cb
