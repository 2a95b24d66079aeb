/*
 * Marks the shop as the bar's selected tab on entry; without a bar, nothing is marked.
 */
#include "screens/menu/home/ShopTabState.h"

#include "screens/menu/home/NavBarPanel.h"

namespace cb {

void ShopTabState::Enter()
{
    AbstractState::Enter();
    if (NavBarPanel* navBar = NavBarPanel::Find())
        navBar->ChangeSelectedTab(NavBarPanel::ETabState::Shop);
}

} // namespace cb
