// Every message of the game protocol. Include only the header of the ones you need, where that is enough.
#pragma once

#include "gamelink/protocol/ClientMessages.h"
#include "gamelink/protocol/ConnectionMessages.h"
#include "gamelink/protocol/DebugMessages.h"
#include "gamelink/protocol/DisplayMessages.h"
#include "gamelink/protocol/EntityMessages.h"
#include "gamelink/protocol/MatchDataMessage.h"
#include "gamelink/protocol/MatchFlowMessages.h"
#include "gamelink/protocol/PlayerMessages.h"
#include "gamelink/protocol/WorldMessages.h"

namespace cb {

// A list of types only; no message object is created here. Opcodes must be unique within one list,
// because the search ends at the first match and a later message with the same number would never
// be visited. The two lists below are searched separately, so a number may serve once in each.
template <class... Message>
struct MessageList {
    // Counts the types, and is 0 for an empty list.
    static constexpr size_t kCount = sizeof...(Message);

    // Calls a_visit<Message>() for the message of that opcode; false when there is none.
    static bool Visit(uint8_t a_opcode, auto&& a_visit)
    {
        // The fold compares from left to right and stops at the first match. The comma drops
        // whatever the visitor returns, so a visitor that returns void or false still counts as a
        // match. With a list of stc_WaitForReady and stc_WaitForResume, opcode 31 fails against
        // 162, matches 31, calls the visitor for stc_WaitForResume and gives true; opcode 32 calls
        // nothing and gives false. The visitor receives only the type and must decode the packet
        // itself. Its call operator is instantiated for every message in the list, so it has to
        // compile for all of them.
        return ((a_opcode == Message::kOpcode && (a_visit.template operator()<Message>(), true)) || ...);
    }
};

using ServerMessages = MessageList<
    stc_AuthSuccess, stc_AuthFailure, stc_Pong, stc_TimeSyncResp, stc_Version, stc_FatalError, stc_WaitForReady,
    stc_WaitForResume, stc_MatchStateUpdate, stc_OptionUpdate, stc_SkipCinematicStatus, stc_UpdateTeamScore,
    stc_MatchSummary, stc_PlayerSummary, stc_UpdatePlayerInfo, stc_UpdatePlayerStatus, stc_UpdatePlayerHand,
    stc_SpectatePlayer, stc_CardSpawn, stc_CardSpawnSuccess, stc_CardSpawnReject, stc_EnableCardCooldown, stc_SetIncome,
    stc_UpdateIncomeRecoveryFactor, stc_UpdateCooldownRecoveryFactor, stc_MatchData, stc_CreateEntities,
    stc_DeleteEntities, stc_EntitiesMovement, stc_EntitiesMovementEnd, stc_EntitiesSpeedUpdate, stc_EntitiesAnimation,
    stc_EntitiesAuraVisualUpdate, stc_EntitiesUpdateOwnership, stc_EntityFlagUpdate, stc_EntityFocus, stc_HealthUpdate,
    stc_DeferredDamageUpdate, stc_SwapVisual, stc_SetRallyPoint, stc_LaunchProjectile, stc_LaunchProjectileOnTarget,
    stc_PlayFX, stc_PlayFXFor, stc_PlayScoreFX, stc_PlayFeedback, stc_PingMap, stc_StartOvertime,
    stc_UpdateEnabledActionAreas, stc_WaveFollowingUpdate, stc_WaveSpawningNotification, stc_CreateTimer,
    stc_StartTimer, stc_PauseTimer, stc_DeleteTimer, stc_UpdateTimerStyle, stc_DisplayGameMessage,
    stc_DisplayInGameMessage, stc_ShakeCamera, stc_RelocateCamera, stc_PlayCameraAnim, stc_UpdateCameraAnimations,
    stc_UpdateCinematic, stc_DisplayDebugMessage, stc_CommandAnswer, stc_DebugServerTime,
    stc_DebugAssociateSpawnerWithPlayer, stc_DebugDrawCollidersResponse, stc_DebugDrawPathfindingGridResponse,
    stc_DebugPathfindingUpdate, stc_DebugSteeringUpdate>;

using ClientMessages =
    MessageList<cts_AuthWithGameToken, cts_AuthWithSpectatorToken, cts_AuthWithAdminToken, cts_Ping, cts_TimeSyncReq,
                cts_TimeSyncFinished, cts_Ready, cts_SkipCinematic, cts_Resume, cts_SpawnCard, cts_PingMapRequest,
                cts_ClickEntity, cts_PlayerOption, cts_DebugDrawColliders, cts_DebugDrawPathfindingGrid, cts_Wipe,
                cts_Command, cts_MatchCreateRequest, cts_PlayerReactionRequest, cts_SelectCard, cts_SelectHand>;

} // namespace cb
