/*
 * Fills a fixed set of slots with the matchmaking matches kept in TempStorage, and stores the
 * player's pick as the selected battle match. Displaying the panel fills the slots from what is
 * already there and asks the server if no fill has found a match yet; an event fills them again
 * later. The filled slots are the first m_filledSlots of matchItems, and the index checks rely on
 * that.
 */
#include "screens/menu/battle/PvpPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIPanel.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "online/ApiManager.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/EApiRequest.h"
#include "screens/menu/battle/PvpPanel_Item.h"

namespace cb {
namespace {

constexpr std::string_view kSlotPreference = "SelectedmatchmakingMatchIndex";

} // namespace

void PvpPanel::Describe(Type<PvpPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("loadingObj", &PvpPanel::loadingObj);
    a_type.Field("launchBtnObj", &PvpPanel::launchBtnObj);
    a_type.Field("matchesContainer", &PvpPanel::matchesContainer);
    a_type.Field("matchItems", &PvpPanel::matchItems);
    a_type.Action("MatchSelected", &PvpPanel::MatchSelected);
    a_type.Action("Close", &PvpPanel::Close);
}

void PvpPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    UpdateMatches();
    // Tested after UpdateMatches, which sets the flag when the storage already holds a usable
    // match and so spares the request.
    if (!m_isInit)
        Api().RequestAPI(EApiRequest::RetrieveMatchmakingMatchs);
}

void PvpPanel::RegisterEvents()
{
    UIPanel::RegisterEvents();
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("MatchmakingMatchesUpdated", *this, &PvpPanel::UpdateMatches);
    events.RegisterEvent("SelectedMatchUpdated", *this, &PvpPanel::MarkSelectedMatch);
}

void PvpPanel::UnregisterEvents()
{
    UIPanel::UnregisterEvents();
    Core::Instance().eventManager->UnregisterAll(*this);
}

void PvpPanel::UpdateMatches()
{
    m_filledSlots = 0;
    for (const std::string& name : Core::Instance().tempStorage->matchmakingMatches) {
        // The bound is tested first, so names beyond the last slot are dropped. An unknown match
        // does not advance the count, and the next name takes its slot: for A, X, B with X
        // unknown, slots 0 and 1 end up with A and B.
        if (m_filledSlots < std::ssize(matchItems) && matchItems[m_filledSlots]->SetMatch(name))
            ++m_filledSlots;
    }
    for (const Ref<PvpPanel_Item>& slot : matchItems | std::views::drop(m_filledSlots))
        slot->SetMatch({});

    const bool hasMatches = m_filledSlots > 0;
    loadingObj->SetActive(!hasMatches);
    launchBtnObj->SetActive(hasMatches);
    matchesContainer->SetActive(hasMatches);
    if (hasMatches) {
        m_isInit = true;
        // Needed besides the next call, which returns early while the player waits in a queue; the
        // marks then come from the stored selection.
        MarkSelectedMatch();
        MatchSelected(Prefs().GetInt(kSlotPreference));
    }
}

void PvpPanel::MatchSelected(int a_index)
{
    TempStorage& storage = *Core::Instance().tempStorage;
    if (storage.WaitingMatchmaking())
        return;
    Prefs().SetInt(kSlotPreference, a_index);
    // The index may come from an earlier run, when more slots were filled, so it is checked before
    // matchItems is read.
    if (a_index >= 0 && a_index < m_filledSlots)
        storage.SetSelectedMatchName(matchItems[a_index]->matchName, EMatchType::Battle);
    for (int index = 0; index < m_filledSlots; ++index)
        matchItems[index]->MarkAsSelected(index == a_index);
}

// The selection also changes from elsewhere: by a group's leader, or when a fallback is accepted.
void PvpPanel::MarkSelectedMatch()
{
    const std::string selected = Core::Instance().tempStorage->GetSelectedMatchName(EMatchType::Battle);
    for (const Ref<PvpPanel_Item>& slot : matchItems)
        slot->MarkAsSelected(slot->matchName == selected);
}

} // namespace cb
