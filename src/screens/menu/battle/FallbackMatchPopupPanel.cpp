/*
 * Shows one alternative match and passes the player's answer on through TempStorage. LaunchButton
 * fills the row and displays the panel; accepting stores the match and withdraws the current
 * request, and LaunchButton queues for the stored match when MatchCancelled arrives. That same
 * event closes this panel, since an offer has no use once the wait is over.
 */
#include "screens/menu/battle/FallbackMatchPopupPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIPanel.h"
#include "engine/scene/Type.h"
#include "online/ApiManager.h"
#include "playerdata/api/EApiRequest.h"
#include "screens/menu/battle/MainMenu_MatchItem.h"

namespace cb {

void FallbackMatchPopupPanel::Describe(Type<FallbackMatchPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("matchItem", &FallbackMatchPopupPanel::matchItem);
    a_type.Action("AcceptFallbackMatch", &FallbackMatchPopupPanel::AcceptFallbackMatch);
    a_type.Action("DeclineFallbackMatch", &FallbackMatchPopupPanel::DeclineFallbackMatch);
    a_type.Action("DisplayMatchInfo", &FallbackMatchPopupPanel::DisplayMatchInfo);
}

void FallbackMatchPopupPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    Core::Instance().eventManager->RegisterEvent("MatchCancelled", *this,
                                                 &FallbackMatchPopupPanel::DeclineFallbackMatch);
}

void FallbackMatchPopupPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
    UIPanel::UnregisterEvents();
}

void FallbackMatchPopupPanel::SetMatchItem(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo)
{
    matchItem->Show(std::move(a_matchInfo));
}

void FallbackMatchPopupPanel::AcceptFallbackMatch()
{
    if (matchItem->matchInfo) {
        // Stored before the request goes out, because LaunchButton looks for matchFallback when
        // MatchCancelled arrives and queues for nothing if it is null.
        Core::Instance().tempStorage->matchFallback = matchItem->matchInfo;
        Api().RequestAPI(EApiRequest::CancelMatchmaking);
    }
    HideSelf();
}

void FallbackMatchPopupPanel::DisplayMatchInfo()
{
    matchItem->DisplayDetail();
}

} // namespace cb
