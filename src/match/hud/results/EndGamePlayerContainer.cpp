/*
 * Fills one player's line in the results from the match statistics, looking up the local player
 * and the avatar in the player and team managers.
 */
#include "match/hud/results/EndGamePlayerContainer.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"

namespace cb {

void EndGamePlayerContainer::Describe(Type<EndGamePlayerContainer>& a_type)
{
    a_type.Field("playerNameText", &EndGamePlayerContainer::playerNameText);
    a_type.Field("statsText", &EndGamePlayerContainer::statsText);
    a_type.Field("selfImage", &EndGamePlayerContainer::selfImage);
    a_type.Field("profileAvatar", &EndGamePlayerContainer::profileAvatar);
}

void EndGamePlayerContainer::SetInfo(const stc_MatchSummary::PlayerStats& a_info)
{
    const Core& core = Core::Instance();
    // A nickname is a player's own text and goes in as it stands, unlike the localised line below.
    playerNameText->SetLiteral(a_info.nickname);
    statsText->SetText(
        Loc("KEY_MATCH_STATS", {std::to_string(a_info.spawnedUnitsCount), std::to_string(a_info.killedUnitsCount)}));
    selfImage->SetActive(a_info.playerIndex == core.playerManager->playerId);
    // A player the team manager does not know still gets a name and figures; only the avatar is
    // left untouched.
    if (const PlayerInfo* player = core.teamManager->GetPlayerById(a_info.playerIndex))
        player->ShowAvatar(*profileAvatar);
}

} // namespace cb
