/*
 * Fills the screen shown while a match waits for its players: the match's title and description,
 * and a slot for each player of each team. Showing the panel starts the lobby music and draws the
 * match once; after that, two events redraw it, one for the match and one for the players' status.
 * Slots are copied from a template when first needed, kept in m_slots and handed out by running
 * position, so a slot belongs to a position in the list and not to a particular player.
 */
#include "match/hud/lobby/GameLobbyPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "match/GameMode.h"
#include "match/hud/lobby/GameLobbyPanel_PlayerSlot.h"
#include "match/hud/matchinfo/MatchInfoDisplayer.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"

namespace cb {

void GameLobbyPanel::Describe(Type<GameLobbyPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("title", &GameLobbyPanel::title);
    a_type.Field("matchInfoDisplayer", &GameLobbyPanel::matchInfoDisplayer);
    a_type.Field("matchInfoDisplayerLayouts", &GameLobbyPanel::matchInfoDisplayerLayouts);
    a_type.Field("slotTemplate", &GameLobbyPanel::slotTemplate);
}

void GameLobbyPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    Core::Instance().audioManager->PlayMusic("Lobby");
    // Draws what is already known, without waiting for the next event.
    UpdateGameLobbyMatchInfo();
}

void GameLobbyPanel::OnHide()
{
    UIPanel::OnHide();
    // The lobby is not seen again before the next match, and the battle that follows it is the heavy scene.
    LetGoPagesOnlyUnder(GetNode());
    // The battle's music begins while the lobby is still shown, and must outlast it.
    if (const GameMode* mode = GameMode::Current(); !mode || !mode->HasStartedMusic())
        Core::Instance().audioManager->Stop(EAudioType::music, true);
}

void GameLobbyPanel::RegisterEvents()
{
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("UpdateGameLobbyMatchInfo", *this, &GameLobbyPanel::UpdateGameLobbyMatchInfo);
    events.RegisterEvent("TeamManager_PlayerStatusUpdated", *this, &GameLobbyPanel::TeamManager_PlayerStatusUpdated);
}

void GameLobbyPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void GameLobbyPanel::UpdateGameLobbyMatchInfo()
{
    const std::shared_ptr<TempStorage::MatchInfo>& match = Core::Instance().playerManager->matchInfo;
    // Without a match the displayer is hidden and the method stops below, so the title keeps its
    // last text.
    matchInfoDisplayer->SetActive(match != nullptr);
    if (!match)
        return;
    title->SetKey(match->info.label);
    // The match alone: what the player last pressed Play on may not be the match that the server has started.
    matchInfoDisplayer->SetData(match, nullptr);
    // SetData rebuilds only the displayer's own list of rectangles. These belong to the panel and
    // come after it, once the texts have their new size.
    for (const Ref<AnchoredRect>& rect : matchInfoDisplayerLayouts)
        rect->RebuildLayout();
}

void GameLobbyPanel::TeamManager_PlayerStatusUpdated()
{
    const TeamManager& teams = *Core::Instance().teamManager;
    // Runs on across the teams: with two players in the first team, the second team begins at slot
    // 2.
    size_t index = 0;
    for (const TeamInfo* team : teams.GetAllTeams()) {
        for (const uint8_t playerId : team->playersId) {
            // The index advances even when the player is not found, so the players after that one
            // keep their places.
            GameLobbyPanel_PlayerSlot& slot = SlotAt(index++);
            if (const PlayerInfo* player = teams.GetPlayerById(playerId)) {
                slot.SetProfile(*player);
                slot.SetState(player->status);
            }
        }
    }
}

GameLobbyPanel_PlayerSlot& GameLobbyPanel::SlotAt(size_t a_index)
{
    // Asking for index 2 of an empty list makes three copies, beside the template under the same
    // parent.
    while (m_slots.size() <= a_index)
        m_slots.emplace_back(&Instantiate(*slotTemplate, slotTemplate->GetNode().Parent()))->SetActive(true);
    return *m_slots[a_index];
}

} // namespace cb
