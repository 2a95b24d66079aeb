/*
 * Marks the home tab as selected, if the navigation bar exists, and asks the server for pending
 * rewards and matchmaking matches on every entry.
 */
#include "screens/menu/home/MainMenuTabState.h"

#include "online/ApiManager.h"
#include "screens/menu/home/NavBarPanel.h"

namespace cb {

void MainMenuTabState::Enter()
{
    AbstractState::Enter();
    if (NavBarPanel* navBar = NavBarPanel::Find())
        navBar->ChangeSelectedTab(NavBarPanel::ETabState::MainMenu);
    Api().RequestAPI(EApiRequest::ClaimPendingRewards);
    Api().RequestAPI(EApiRequest::RetrieveMatchmakingMatchs);
}

} // namespace cb
