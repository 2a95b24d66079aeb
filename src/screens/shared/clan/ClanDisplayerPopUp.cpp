/*
 * Adds to the shared membership view the way from the profile pop-up to the clan screen. A click
 * changes the state of the current mode, requests the shown clan's details and hides the profile
 * panel.
 */
#include "screens/shared/clan/ClanDisplayerPopUp.h"

#include "core/Core.h"
#include "core/modes/AbstractMode.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"
#include "online/ApiManager.h"
#include "screens/shared/clan/ClanMembershipView.h"

namespace cb {

void ClanDisplayerPopUp::Describe(Type<ClanDisplayerPopUp>& a_type)
{
    a_type.Base<ClanMembershipView>();
    a_type.Action("OnDisplayClanPanel", &ClanDisplayerPopUp::OnDisplayClanPanel);
}

void ClanDisplayerPopUp::OnDisplayClanPanel()
{
    const Core& core = Core::Instance();
    // Through its state, so that the navigation bar can lead away from it again.
    core.modeManager->CurrentMode()->ChangeState("ClanTabState");
    // Without a clan there is nothing to retrieve and no role to apply, so only the screen
    // changes.
    if (!ClanGuid().empty()) {
        Api().RequestAPI(EApiRequest::RetrieveClanInfo, {ClanGuid()});
        Close();
    }
    core.uiManager->HidePanel("PlayerEditPopupPanel");
}

} // namespace cb
