/*
 * Keeps the list of open matches fresh and tracks which row is chosen. Poll sends the requests,
 * and UpdateMatchInstances turns a list of matches into rows. The choice is held as a row and not
 * as an id, so a refresh has to carry it over by id. Changes of choice go through
 * OnMatchInstanceSelected, which keeps the stored row and the colours in step.
 */
#include "screens/menu/instances/MainMenu_MatchInstanceSelection.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/EApiRequest.h"
#include "screens/menu/instances/MainMenu_MatchInstanceItem.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {

void MainMenu_MatchInstanceSelection::Describe(Type<MainMenu_MatchInstanceSelection>& a_type)
{
    a_type.Field("itemTemplate", &MainMenu_MatchInstanceSelection::itemTemplate);
    a_type.Field("emptyObj", &MainMenu_MatchInstanceSelection::emptyObj);
    a_type.Action("Display", &MainMenu_MatchInstanceSelection::Display);
    a_type.Action("OnLaunchSelectedMatchInstance", &MainMenu_MatchInstanceSelection::OnLaunchSelectedMatchInstance);
}

void MainMenu_MatchInstanceSelection::Display(bool a_value)
{
    SetActive(a_value && !Core::Instance().tempStorage->WaitingMatchmaking());
}

Task MainMenu_MatchInstanceSelection::Poll()
{
    constexpr double kPollSeconds = 5;
    // The loop has no exit of its own and is ended through m_polling. Asking before waiting spares
    // the player a first gap of five seconds.
    for (;;) {
        Api().RequestAPI(EApiRequest::RetrieveMatchInstances);
        co_await WaitSeconds(kPollSeconds);
    }
}

void MainMenu_MatchInstanceSelection::UpdateMatchInstances(const std::vector<MatchInstance>& a_instances)
{
    // Read before the rows are refilled, as the same row may hold another match afterwards.
    const std::string selectedId = m_selectedMatchInstanceItem ? m_selectedMatchInstanceItem->data.id : "";
    // Cleared before the rows are fitted, so that the selection does not point at one that a
    // shorter list no longer needs.
    OnMatchInstanceSelected(nullptr);
    FitCopies(m_items, itemTemplate, a_instances.size());
    for (size_t index = 0; index < a_instances.size(); ++index) {
        m_items[index]->SetData(a_instances[index]);
        // SetData has just unmarked the row, so this must follow it. A match that has left the
        // list leaves nothing selected.
        if (!selectedId.empty() && a_instances[index].id == selectedId)
            OnMatchInstanceSelected(m_items[index]);
    }
    emptyObj->SetActive(a_instances.empty());
}

void MainMenu_MatchInstanceSelection::OnMatchInstanceSelected(MainMenu_MatchInstanceItem* a_item)
{
    if (m_selectedMatchInstanceItem)
        m_selectedMatchInstanceItem->ShowSelection(false);
    m_selectedMatchInstanceItem = a_item;
    if (a_item)
        a_item->ShowSelection(true);
}

void MainMenu_MatchInstanceSelection::OnLaunchSelectedMatchInstance()
{
    if (m_selectedMatchInstanceItem)
        Api().RequestAPI(EApiRequest::JoinMatchInstance, {}, {{"instance_id", m_selectedMatchInstanceItem->data.id}});
    else
        Announce::Popup({"KEY_GENERIC_ERROR", "KEY_MATCH_ERROR_NO_MATCH_SELECTED", 400, 200});
}

} // namespace cb
