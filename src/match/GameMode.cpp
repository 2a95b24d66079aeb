/*
 * Runs a match as one of the game's modes. Enter prepares the world and the player, then asks for
 * the connection to the game server; Exit reports the match, drops the connection and clears what
 * would outlive it. In between, each authentication by the game server empties the world and
 * leads, through a time sync if one is needed, to cts_TimeSyncFinished. MatchUpdate follows the
 * match's state with sound, panels and cinematics, and a Lost option leads to the end state once a
 * running cinematic is over.
 */
#include "match/GameMode.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetRepository.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "core/startup/LoadingPanel.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "match/DeveloperViews.h"
#include "match/MatchAnalytics.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/HandHUD.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/terrain/EntityColliderStore.h"
#include "match/world/terrain/TerrainManager.h"
#include "online/ApiManager.h"

namespace cb {

namespace {

constexpr std::string_view kEndState = "EndGameState";

// Undoes what the match did to the sound: Enter hangs the listener on the match camera's node, and
// StartMusic starts a track.
void ResetAudio(AudioManager& a_audio)
{
    a_audio.SetInitialAudioListenerParent();
    a_audio.Stop(EAudioType::music, true);
    a_audio.Stop(EAudioType::inGameFx, false);
    a_audio.SnapshotTransitionTo("reinitGameFx", 0.2f);
}

} // namespace

void GameMode::Describe(Type<GameMode>& a_type)
{
    a_type.Base<AbstractMode>();
    a_type.Field("entityManager", &GameMode::entityManager);
    a_type.Field("terrainManager", &GameMode::terrainManager);
}

// Null before there is a mode manager and while another mode is current, so callers must check.
GameMode* GameMode::Current()
{
    const ModeManager* modes = Core::Instance().modeManager;
    return modes ? dynamic_cast<GameMode*>(modes->CurrentMode()) : nullptr;
}

void GameMode::Leave(EExitReason a_reason)
{
    if (GameMode* mode = Current()) {
        // Set before the mode changes, so that it is in place when Exit passes this mode to
        // ReportMatchEnd. Outside a match Leave does nothing.
        mode->exitReason = a_reason;
        Core::Instance().modeManager->ChangeMode("StartMode", "StoryState");
    }
}

void GameMode::Enter()
{
    const Core& core = Core::Instance();
    core.tempStorage->starAnimDataQueue.clear();
    entityManager->Init();
    terrainManager->Enter();
    AbstractMode::Enter();

    Input::SetMultiTouch(true);
    core.tempStorage->SetWaitingMatchmaking(false);
    if (auto* overlay = core.Find<MatchDebugView>(EManager::Debug))
        overlay->OnMatchEntered();
    SetUpPlayer();
    core.audioManager->SetAudioListenerParent(&terrainManager->cameraMgr->mainCamera->GetNode());
    // Last, because the supervisor gives the match up at once when there is no token for it.
    core.netDirector->RequestGameConnection(true, true);
}

void GameMode::SetUpPlayer()
{
    PlayerManager& player = *Core::Instance().playerManager;
    // Must be fetched before the last two calls below, which go through this pointer. The final
    // one draws the hand at once, without waiting for an event.
    player.hudPanelRef = Core::Instance().uiManager->GetPanel<HUDPanel>("HUDPanel");
    player.SetIncome(10, 1);
    player.SetIncomeFactor(1, 0);
    player.thuneUsedInMatch = 0;
    player.mojoUsedInMatch = 0;
    player.hudPanelRef->ChangeCardSide(HUDPanel::kHandOnLeft);
    OnUpdateHandsPacketReceived();
}

void GameMode::Manage()
{
    AbstractMode::Manage();
    entityManager->Manage();
}

void GameMode::Exit()
{
    const Core& core = Core::Instance();
    // Reported before ClearMatch, while the player manager still holds the match. An empty name
    // means there is no match to report.
    if (const std::string& matchName = core.playerManager->matchName; !matchName.empty())
        ReportMatchEnd(matchName, *this);
    core.loadingPanel->Display();
    core.serverManager->ResetServerTime();
    core.netDirector->RequestGameConnection(false, true);
    ClearMatch();
    Api().RequestAPI(EApiRequest::RetrieveAllMatchDetails);
    AbstractMode::Exit();
    // After the state, which sets a mix of its own as it ends.
    ResetAudio(*core.audioManager);
}

// Everything that outlives the scene. The entities go with it.
void GameMode::ClearMatch()
{
    const Core& core = Core::Instance();
    // These managers are reached through Core and stay when the mode ends, so leftovers of this
    // match would meet the next one.
    core.teamManager->ClearAll();
    core.packetManager->ClearAllDelayedActions();
    core.entityColliderStore->DestroyPool();
    core.assetRepository->ClearVisualIDs();
    core.playerManager->ClearMatch();

    TempStorage& storage = *core.tempStorage;
    // Raised, while the flags below are lowered.
    storage.hasPlayedSinceStart = true;
    storage.matchRankReceived = false;
    storage.isInCinematic = false;
    storage.canResume = false;
    storage.starAnimDataQueue.clear();
}

void GameMode::RegisterEvents()
{
    const Core& core = Core::Instance();
    core.eventManager->RegisterEvent("OnPlayerOptionReceive", *this, &GameMode::OnPlayerOptionReceive);
    core.eventManager->RegisterEvent("UpdateHandsPacketReceived", *this, &GameMode::OnUpdateHandsPacketReceived);
    core.serverManager->OnFinishSyncAction.Connect(*this, &GameMode::OnFinishSyncAction);
    core.serverManager->OnServerAuthSuccessAction.Connect(*this, &GameMode::OnServerAuth);
    terrainManager->cameraMgr->OnSkipAvailable.Connect(*this, &GameMode::OnSkipAvailable);
}

void GameMode::UnregisterEvents()
{
    const Core& core = Core::Instance();
    core.eventManager->UnregisterAll(*this);
    core.serverManager->OnFinishSyncAction.Disconnect(*this);
    core.serverManager->OnServerAuthSuccessAction.Disconnect(*this);
    terrainManager->cameraMgr->OnSkipAvailable.Disconnect(*this);
    // Not connected in RegisterEvents: GoToEndGameState does that when it has to wait, and the
    // mode may be left during the wait.
    terrainManager->cameraMgr->OnCinematicFinishAction.Disconnect(*this);
}

void GameMode::ChangeState(std::string_view a_stateName)
{
    // The camera manager is off in the end state only; a change to any other state turns it on
    // again.
    terrainManager->cameraMgr->SetEnabled(a_stateName != kEndState);
    AbstractMode::ChangeState(a_stateName);
}

void GameMode::MatchUpdate(EMatchState a_state)
{
    const Core& core = Core::Instance();
    // Fired before matchState changes: a listener that runs during the call gets the new state in
    // intArg, while the field still holds the previous one.
    core.eventManager->FireEvent("MatchUpdate", {.intArg = static_cast<int>(a_state)});
    matchState = a_state;

    switch (a_state) {
    case EMatchState::Lobby:
        // Effects stay off through the lobby; InProgress turns them on.
        core.audioManager->PlayOrNotAudioType(EAudioType::inGameFx, false);
        break;
    case EMatchState::Starting:
        StartMusic();
        break;
    case EMatchState::Cinematic:
        core.loadingPanel->Hide();
        core.uiManager->HidePanel("GameLobbyPanel");
        PlayNextCinematic(true);
        skipCinematicCount = 0;
        break;
    case EMatchState::InProgress:
        // A match without a lobby or an opening has no other moment to drop the loading screen.
        core.loadingPanel->Hide();
        core.audioManager->PlayOrNotAudioType(EAudioType::inGameFx, true);
        // The server says so again when a lost link comes back; the view is then the player's, and stays.
        if (terrainManager->cameraMgr->IsAnimationPlaying())
            terrainManager->cameraMgr->StopCinematicAnimation();
        break;
    case EMatchState::Finished:
    case EMatchState::Waiting:
        // Nothing beyond the event and the stored state. The end state is entered through
        // OnPlayerOptionReceive instead.
        break;
    }
}

// The server says it again when a lost link comes back, and the track then starts over.
void GameMode::StartMusic()
{
    m_hasStartedMusic = true;
    Core::Instance().audioManager->PlayMusic("InGame");
}

void GameMode::PlayNextCinematic(bool a_displaySkipButton)
{
    // Takes the id and resets it in one step, so a cinematic is played once; a further call
    // without a new id passes kNoCinematic.
    terrainManager->cameraMgr->PlayCinematicAnimation(std::exchange(nextCinematicID, kNoCinematic),
                                                      a_displaySkipButton);
}

// Changes to the end state now, or when the running cinematic finishes. In that case the signal
// calls this method again, which then finds no animation playing and changes the state. Once
// there, further calls do nothing.
void GameMode::GoToEndGameState()
{
    if (CurrentState()->StateName() == kEndState)
        return;
    CameraManager& camera = *terrainManager->cameraMgr;
    // Removing the connection first keeps it single, however often the method is called during one
    // cinematic.
    camera.OnCinematicFinishAction.Disconnect(*this);
    if (camera.IsAnimationPlaying())
        camera.OnCinematicFinishAction.Connect(*this, &GameMode::GoToEndGameState);
    else
        ChangeState(kEndState);
}

// After a reconnection the server sends the whole world again, so each authentication starts from an empty one.
void GameMode::OnServerAuth(EServerType a_serverType)
{
    // The signal also reports other servers, whose authentication must not empty the world.
    if (a_serverType != EServerType::Game)
        return;
    const Core& core = Core::Instance();
    // Actions still delayed here date from before this authentication; run later, they would act
    // on the new world.
    core.packetManager->ClearAllDelayedActions();
    entityManager->ReleaseAllEntity();
    core.tempStorage->starAnimDataQueue.clear();
    // A known server time needs no new sync, so the handler is called directly, and the server
    // gets cts_TimeSyncFinished either way.
    if (core.serverManager->ServerTimeInitialized())
        OnFinishSyncAction();
    else
        core.serverManager->StartSyncServer(EServerType::Game);
}

void GameMode::OnFinishSyncAction()
{
    Core::Instance().packetManager->SendClientToServerInfo(EServerType::Game, cts_TimeSyncFinished{});
}

void GameMode::OnPlayerOptionReceive(const EventArgs& a_args)
{
    // The argument is a set of flags, so Lost may come together with others.
    if (HasAll(static_cast<EPlayerOption>(a_args.intArg), EPlayerOption::Lost))
        GoToEndGameState();
}

void GameMode::OnUpdateHandsPacketReceived()
{
    Core::Instance().playerManager->hudPanelRef->handHUD->UpdateCards();
}

void GameMode::OnSkipAvailable(bool a_isAvailable)
{
    const Core& core = Core::Instance();
    // Spectators are not offered the skip button, even when skipping is possible.
    core.hudWidgetManager->DisplayWidget(EHudWidgetType::Skip, a_isAvailable && !core.playerManager->isSpectator);
}

} // namespace cb
