/*
 * Adds the league components to the type registry in a single call, so that content can use them.
 * LeagueStyle is not listed, being a plain struct and no Component.
 */
#include "screens/menu/leagues/LeagueTypes.h"

#include "engine/scene/Type.h"
#include "screens/menu/leagues/LeagueDisplayer.h"
#include "screens/menu/leagues/LeagueInfoPanel.h"
#include "screens/menu/leagues/LeagueInfoPanel_Step.h"
#include "screens/menu/leagues/LeagueLadder.h"
#include "screens/menu/leagues/MainMenu_LeagueInfo.h"

namespace cb {

void RegisterLeagueTypes(TypeRegistry& a_types)
{
    a_types.Add<LeagueDisplayer, LeagueLadder, LeagueInfoPanel, LeagueInfoPanel_Step, MainMenu_LeagueInfo>();
}

} // namespace cb
