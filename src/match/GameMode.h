// The mode in which one match is played, from asking for the game server's link to clearing what the match leaves.
#pragma once

#include "core/modes/AbstractMode.h"
#include "gamelink/protocol/MatchFlowMessages.h"
#include "online/supervisor/NetDirector.h"

#include <optional>

namespace cb {

class EntityManager;
class TerrainManager;
struct EventArgs;
enum class EServerType;

// Each load of the scene brings a new one, so that its fields always start from their defaults.
class GameMode : public AbstractMode, public AbandonableMatch {
public:
    // The analytics receive these names.
    enum class EExitReason { None, GameComplete, Quit, Error, ServerError };

    static constexpr uint8_t kNoCinematic = 255;

    static void Describe(Type<GameMode>& a_type);

    // Null outside a match, and from the moment that one is left.
    static GameMode* Current();
    // Goes back to the story map. Does nothing outside a match.
    static void Leave(EExitReason a_reason);

    void Enter() override;
    void Manage() override;
    void Exit() override;
    void ChangeState(std::string_view a_stateName) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void SetExitReasonToError() override { exitReason = EExitReason::Error; }

    void MatchUpdate(EMatchState a_state);
    // Waits for the end of a cinematic that is playing.
    void GoToEndGameState();
    // Plays nextCinematicID, and forgets it.
    void PlayNextCinematic(bool a_displaySkipButton);

    bool HasGameTypeFlag(EGameTypeFlags a_flag) const { return HasAll(m_gameTypeFlags, a_flag); }
    void SetGameTypeFlags(EGameTypeFlags a_flags) { m_gameTypeFlags = a_flags; }
    bool HasStartedMusic() const { return m_hasStartedMusic; }

    Ref<EntityManager> entityManager;
    Ref<TerrainManager> terrainManager;

    EMatchState matchState = EMatchState::Waiting;
    bool matchDataReceived = false;
    bool matchSummaryReceived = false;
    std::optional<stc_PlayerSummary> playerSummary;
    uint8_t nextCinematicID = kNoCinematic;
    int skipCinematicCount = 0;
    EExitReason exitReason = EExitReason::None;

private:
    void SetUpPlayer();
    void StartMusic();
    void ClearMatch();

    void OnServerAuth(EServerType a_serverType);
    void OnFinishSyncAction();
    void OnPlayerOptionReceive(const EventArgs& a_args);
    void OnUpdateHandsPacketReceived();
    void OnSkipAvailable(bool a_isAvailable);

    EGameTypeFlags m_gameTypeFlags = EGameTypeFlags::None;
    bool m_hasStartedMusic = false;
};

} // namespace cb
