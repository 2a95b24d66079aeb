/*
 * Fills one team's block with its title, its colour and a line per player copied from a template.
 * The lines sit in a map keyed by player index, so new stats for a known player refresh that line.
 * The width follows the number of lines, so UpdateTeamContainerWidth belongs after the last
 * SetPlayerInfo.
 */
#include "match/hud/results/EndGameTeamContainer.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/results/EndGamePlayerContainer.h"
#include "match/players/TeamManager.h"

namespace cb {

void EndGameTeamContainer::Describe(Type<EndGameTeamContainer>& a_type)
{
    a_type.Field("teamTitle", &EndGameTeamContainer::teamTitle);
    a_type.Field("teamImage", &EndGameTeamContainer::teamImage);
    a_type.Field("containerRtrsf", &EndGameTeamContainer::containerRtrsf);
    a_type.Field("playerContainerTemplate", &EndGameTeamContainer::playerContainerTemplate);
}

void EndGameTeamContainer::SetTeamInfo(uint8_t a_teamId)
{
    if (const TeamInfo* team = Core::Instance().teamManager->GetTeamInfoById(a_teamId)) {
        teamTitle->SetText(Loc(team->teamName));
        teamImage->color = team->teamColor;
    }
}

void EndGameTeamContainer::SetPlayerInfo(const stc_MatchSummary::PlayerStats& a_player)
{
    // A new index puts an empty reference into the map, which the test below then fills.
    Ref<EndGamePlayerContainer>& line = m_playerContainers[a_player.playerIndex];
    if (!line) {
        line = &Instantiate(*playerContainerTemplate, playerContainerTemplate->GetNode().Parent());
        line->SetActive(true);
    }
    line->SetInfo(a_player);
}

void EndGameTeamContainer::ClearAllPlayerContainer()
{
    // The map is emptied before the first node is destroyed, so it never holds a destroyed line.
    for (const auto& [playerIndex, line] : std::exchange(m_playerContainers, {}))
        line->GetNode().Destroy();
}

void EndGameTeamContainer::UpdateTeamContainerWidth()
{
    // One or two lines give 0 further columns and a width of 400, three give 1 and 730. The cast
    // keeps an empty map at 0 instead of wrapping around.
    const int furtherColumns = (static_cast<int>(m_playerContainers.size()) - 1) / 2;
    containerRtrsf->SetWidth(static_cast<float>(400 + 330 * furtherColumns));
}

} // namespace cb
