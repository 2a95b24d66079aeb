/*
 * Registers the component classes of the battle screens with the type registry that the caller
 * passes in, and keeps no state of its own. The class names are template arguments, so each one
 * comes with the include of its header above.
 */
#include "screens/menu/battle/BattleTypes.h"

#include "engine/scene/Type.h"
#include "screens/menu/battle/BattlePanel.h"
#include "screens/menu/battle/FallbackMatchPopupPanel.h"
#include "screens/menu/battle/LaunchButton.h"
#include "screens/menu/battle/MainMenu_BattleButton.h"
#include "screens/menu/battle/MainMenu_MatchItem.h"
#include "screens/menu/battle/MainMenu_MatchLeaderboard.h"
#include "screens/menu/battle/MainMenu_MatchLeaderboardItem.h"
#include "screens/menu/battle/MatchDetailPopupPanel.h"
#include "screens/menu/battle/MatchDetailPopupPanel_Booster.h"
#include "screens/menu/battle/MatchDetailPopupPanel_InfoPopup.h"
#include "screens/menu/battle/PvpPanel.h"
#include "screens/menu/battle/PvpPanel_Item.h"

namespace cb {

// A component added to these screens needs its class in one of these lists as well as its header
// among the includes.
void RegisterBattleTypes(TypeRegistry& a_types)
{
    a_types.Add<BattlePanel, MainMenu_BattleButton>();
    a_types.Add<LaunchButton, FallbackMatchPopupPanel, MainMenu_MatchItem, PvpPanel, PvpPanel_Item>();
    a_types.Add<MatchDetailPopupPanel, MatchDetailPopupPanel_Booster, MatchDetailPopupPanel_InfoPopup>();
    a_types.Add<MainMenu_MatchLeaderboard, MainMenu_MatchLeaderboardItem>();
}

} // namespace cb
