/*
 * Hands the match's component classes to the type registry, with one Add call for each group of
 * related classes. The lists are kept by hand, so a new component of the match needs both its
 * include and its place in a group.
 */
#include "match/MatchTypes.h"

#include "engine/scene/Type.h"
#include "match/GameMode.h"
#include "match/hud/lobby/GameLobbyPanel.h"
#include "match/hud/lobby/GameLobbyPanel_PlayerSlot.h"
#include "match/hud/pause/GameMenuPanel.h"
#include "match/hud/results/EndGameAnim.h"
#include "match/hud/results/EndGamePanel.h"
#include "match/hud/results/EndGamePlayerContainer.h"
#include "match/hud/results/EndGameRewardAnim.h"
#include "match/hud/results/EndGameTeamContainer.h"
#include "match/hud/widgets/SkipWidget.h"
#include "match/states/EndGameState.h"
#include "match/states/GameState.h"
#include "match/states/StartGameState.h"

namespace cb {

void RegisterMatchTypes(TypeRegistry& a_types)
{
    // The classes are template arguments, so a renamed or removed one stops the build here.
    a_types.Add<GameMode, StartGameState, GameState, EndGameState>();
    a_types.Add<GameLobbyPanel, GameLobbyPanel_PlayerSlot>();
    a_types.Add<GameMenuPanel, SkipWidget>();
    a_types.Add<EndGamePanel, EndGameAnim, EndGameRewardAnim, EndGameTeamContainer, EndGamePlayerContainer>();
}

} // namespace cb
