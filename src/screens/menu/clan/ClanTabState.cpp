/*
 * Entering the state marks the clan tab in the navigation bar, if there is one.
 */
#include "screens/menu/clan/ClanTabState.h"

#include "screens/menu/home/NavBarPanel.h"

namespace cb {

void ClanTabState::Enter()
{
    AbstractState::Enter();
    if (NavBarPanel* navBar = NavBarPanel::Find())
        navBar->ChangeSelectedTab(NavBarPanel::ETabState::Clan);
}

} // namespace cb
