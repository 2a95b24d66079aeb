#include "screens/shared/clan/ClanDisplayerPopUp.h"

#include "core/Core.h"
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
    UIManager& ui = *Core::Instance().uiManager;
    ui.DisplayPanel("ClanTabPanel");
    if (!ClanGuid().empty()) {
        Api().RequestAPI(EApiRequest::RetrieveClanInfo, {ClanGuid()});
        Close();
    }
    ui.HidePanel("PlayerEditPopupPanel");
}

} // namespace cb
