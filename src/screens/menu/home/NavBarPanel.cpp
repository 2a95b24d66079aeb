/*
 * Runs the navigation bar: a click asks the current mode for another state, and ChangeSelectedTab
 * then makes the bar match the state entered. The home state, for one, calls it on entry, so the
 * marker follows the state and not the click. The bar also lights its shop and hand badges from
 * TempStorage, renews old league data when a tab is selected, and hands chat calls to the menu it
 * holds.
 */
#include "screens/menu/home/NavBarPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/modes/AbstractMode.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/Toggle.h"
#include "online/ApiManager.h"
#include "online/rest/ApiAnswer.h"
#include "playerdata/TempStorage.h"
#include "screens/menu/home/InfoMenu.h"
#include "screens/menu/home/LevelGate.h"
#include "screens/menu/home/NavBarButton.h"
#include "screens/shared/currency/CurrencyTab.h"

namespace cb {
namespace {

constexpr float kMarkerSeconds = 0.3f;
// League data this old or older is requested again at the next tab selection.
constexpr double kLeagueDataLifetime = 300; // seconds

} // namespace

void NavBarPanel::Describe(Type<NavBarPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("infoMenu", &NavBarPanel::infoMenu);
    a_type.Field("selectionRtrsf", &NavBarPanel::selectionRtrsf);
    a_type.Field("shopTab", &NavBarPanel::shopTab);
    a_type.Field("handEditTab", &NavBarPanel::handEditTab);
    a_type.Field("mainMenuTab", &NavBarPanel::mainMenuTab);
    a_type.Field("clanTab", &NavBarPanel::clanTab);
    a_type.Field("shopBadge", &NavBarPanel::shopBadge);
    a_type.Field("handBadge", &NavBarPanel::handBadge);
    a_type.Field("currencyTab", &NavBarPanel::currencyTab);
    a_type.Action("OnTabChange", &NavBarPanel::OnTabChange);
    a_type.Action("OnChatButtonClicked", &NavBarPanel::OnChatButtonClicked);
}

NavBarPanel* NavBarPanel::Find()
{
    return Core::Instance().uiManager->FindPanel<NavBarPanel>("NavBarPanel");
}

void NavBarPanel::OnLoad()
{
    UIPanel::OnLoad();
    infoMenu->OnLoad();
}

// Sets the badges at once, as the event may not come for a while.
void NavBarPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    Self_ResourcesUpdated();
}

void NavBarPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    Core::Instance().eventManager->RegisterEvent("Self_ResourcesUpdated", *this, &NavBarPanel::Self_ResourcesUpdated);
    infoMenu->RegisterEvents();
}

// The menu is a separate listener, so removing this panel's handlers doesn't remove the menu's;
// both steps are needed.
void NavBarPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
    infoMenu->UnregisterEvents();
    UIPanel::UnregisterEvents();
}

// Only the clan tab is gated. A refusal returns before the sound and the change of state, so the
// player stays where they are. The header's clan blazon comes through here as well.
void NavBarPanel::OnTabChange(std::string_view a_stateName)
{
    if (a_stateName == "ClanTabState" && !PassesMultiplayerGate())
        return;
    PlayUiSound("ChangeTab");
    Core::Instance().modeManager->CurrentMode()->ChangeState(a_stateName);
}

// Updates the look of the bar without changing the state. None hides the marker and switches all
// four toggles off.
void NavBarPanel::ChangeSelectedTab(ETabState a_state)
{
    selectionRtrsf->SetActive(a_state != ETabState::None);
    const std::pair<ETabState, AnchoredRect*> tabs[] = {{ETabState::Shop, shopTab},
                                                        {ETabState::HandEdit, handEditTab},
                                                        {ETabState::MainMenu, mainMenuTab},
                                                        {ETabState::Clan, clanTab}};
    for (const auto& [state, tab] : tabs) {
        // Every toggle is set, not just the chosen one, so the tab selected before is switched
        // off.
        Require(tab->GetNode().Get<NavBarButton>()).toggle->SetOn(state == a_state);
        // The marker goes to the middle of the tab's anchors: from 0.25 to 0.5 across gives 0.375.
        if (state == a_state)
            MoveMarker((tab->AnchorMin() + tab->AnchorMax()) / 2.0f);
    }

    const double leagueDataAge = Time::RealSeconds() - Core::Instance().tempStorage->lastLeagueDataUpdate;
    // With a limit of 300, an age of 299 seconds sends nothing and 300 does. Hiding the selection
    // never sends the request.
    if (a_state != ETabState::None && leagueDataAge >= kLeagueDataLifetime)
        Api().RequestAPI(EApiRequest::RetrievePlayerLeagues, {kMe});
}

void NavBarPanel::MoveMarker(Vec2 a_anchor)
{
    // Stops a move still under way, so quick tab changes don't leave two tweens pulling the marker
    // apart.
    KillTweens(*selectionRtrsf);
    // Both anchors get the same point, so the marker keeps to a single spot while it moves. The
    // tween can thus start from AnchorMin alone.
    const auto setAnchor = [](AnchoredRect& a_marker, Vec2 a_point) { a_marker.SetAnchors(a_point, a_point); };
    TweenTo(*selectionRtrsf, &AnchoredRect::AnchorMin, setAnchor, a_anchor, kMarkerSeconds);
}

// The result of OpenChat isn't used here, whereas the settings menu turns it into a sound.
void NavBarPanel::OnChatButtonClicked()
{
    infoMenu->OpenChat();
}

void NavBarPanel::OnChatMessageReceived()
{
    infoMenu->OnChatMessageReceived();
}

// The shop badge lights for any newly unlocked product, whatever it contains.
void NavBarPanel::Self_ResourcesUpdated()
{
    const TempStorage& storage = *Core::Instance().tempStorage;
    shopBadge->SetActive(!storage.newShopProductsUnlocked.empty());
    handBadge->SetActive(!storage.newCardsUnlocked.empty());
}

} // namespace cb
