/*
 * Prepares the tab of cards on entry: it calls for the missing hands, selects the tab in the
 * navigation bar, then refreshes the panel and resets its filter to null. Bar and panel are each
 * skipped when absent.
 */
#include "screens/menu/home/HandEditTabState.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "screens/collection/hands/HandEditTabPanel.h"
#include "screens/menu/home/NavBarPanel.h"

namespace cb {

void HandEditTabState::Enter()
{
    AbstractState::Enter();
    HandRequests::RetrieveMissing();
    if (NavBarPanel* navBar = NavBarPanel::Find())
        navBar->ChangeSelectedTab(NavBarPanel::ETabState::HandEdit);
    if (auto* panel = Core::Instance().uiManager->GetPanel<HandEditTabPanel>("HandEditTabPanel")) {
        panel->Refresh();
        panel->OnFilterUpdate(nullptr);
    }
}

} // namespace cb
