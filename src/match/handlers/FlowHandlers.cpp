// The messages that carry a match from the server's welcome to its results.
#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "core/popups/PopUpPanel.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "gamelink/protocol/ConnectionMessages.h"
#include "match/DeveloperViews.h"
#include "match/handlers/HandlerTable.h"
#include "match/hud/results/EndGameAnim.h"
#include "match/hud/results/EndGamePanel.h"
#include "match/players/TeamManager.h"

namespace cb {

namespace {

// Leads a match from authentication through its states and scores to the results, or out of it
// after a fatal error. Every handler is entered with AtOnce and acts on receipt. The two
// authentication handlers also take the peer, so that the answer reaches the server object of the
// connection it came from. The player summary and the match summary fill the same results panel;
// the first also moves the game mode to its end state, and the second changes how a lost
// connection is treated.
void ReportAuthentication(PeerId a_peer, bool a_isAccepted)
{
    // A peer without a server object has nobody to tell, and the result is dropped.
    if (const auto server = Core::Instance().serverManager->GetServerObject(a_peer))
        server->AuthentificationResult(a_isAccepted);
}

EndGamePanel& Results()
{
    // The panel is found by its name and then used as the given type, so the two have to be kept
    // in step.
    return Require(Core::Instance().uiManager->GetPanel<EndGamePanel>("EndGamePanel"));
}

void stc_AuthSuccess_Action(const stc_AuthSuccess&, PeerId a_peer)
{
    ReportAuthentication(a_peer, true);
}

void stc_AuthFailure_Action(const stc_AuthFailure&, PeerId a_peer)
{
    ReportAuthentication(a_peer, false);
}

void stc_Version_Action(const stc_Version& a_message)
{
    Core& core = Core::Instance();
    Logger::Log("Server Version: " + a_message.version);
    // Kept in the config whether or not the version panel exists; the panel is only updated when
    // it is found.
    core.config.serverVersion = a_message.version;
    if (auto* panel = core.uiManager->FindPanel<ServerVersionView>("VersionPanel"))
        panel->SetServerVersion(a_message.version);
}

void stc_WaitForReady_Action(const stc_WaitForReady&)
{
    // The answer is sent unconditionally: the client reports itself ready as soon as it is asked.
    Core::Instance().packetManager->SendClientToServerInfo(EServerType::Game, cts_Ready{});
}

void stc_MatchStateUpdate_Action(const stc_MatchStateUpdate& a_message)
{
    GameMode::Current()->MatchUpdate(a_message.state);
}

void stc_OptionUpdate_Action(const stc_OptionUpdate& a_message)
{
    const int options = static_cast<int>(a_message.options);
    Logger::Log("Packet data : " + std::to_string(options), "stc_OptionUpdate_Action");
    Core::Instance().eventManager->FireEvent("OnPlayerOptionReceive", {.intArg = options});
}

void stc_UpdateTeamScore_Action(const stc_UpdateTeamScore& a_message)
{
    const Core& core = Core::Instance();
    // All scores are stored before the single event goes out, so a listener that reads them sees
    // the new score of every team in the message.
    for (const stc_UpdateTeamScore::TeamScore& entry : a_message.newTeamScores)
        core.teamManager->SetTeamScore(entry.teamIndex, entry.newScore);
    core.eventManager->FireEvent("RefreshScores");
}

void stc_PlayerSummary_Action(const stc_PlayerSummary& a_message)
{
    Logger::Log("LogPackets", "stc_PlayerSummary_Action");
    GameMode& mode = *GameMode::Current();
    // Stored before the cinematic and the change of state below, so that whatever they start can
    // already read it from the game mode.
    mode.playerSummary = a_message;
    // The id was left by the last stc_UpdateCinematic. With kNoCinematic there is none to play,
    // and the results are filled straight away.
    if (mode.nextCinematicID != GameMode::kNoCinematic)
        mode.PlayNextCinematic(false);

    EndGamePanel& results = Results();
    results.endGameAnim->SetData(static_cast<EndGameAnim::EMode>(a_message.endAnimValue),
                                 Loc(a_message.endAnimMessage));
    results.SetPlayerSummary(a_message);
    // Comes last, when the panel already has both its animation and its summary.
    mode.GoToEndGameState();
}

void stc_MatchSummary_Action(const stc_MatchSummary& a_message)
{
    GameMode::Current()->matchSummaryReceived = true;
    // The server may hang up from now on, and that is no reason to call it again.
    Core::Instance().netDirector->RequestGameConnection(false, false);
    Results().SetMatchSummary(a_message);
}

void stc_FatalError_Action(const stc_FatalError& a_message)
{
    // The match is left first, and the popup with the server's error is opened afterwards.
    GameMode::Leave(GameMode::EExitReason::ServerError);
    Core::Instance().popupPanel->DisplayPopup("KEY_GENERIC_SERVER_ERROR", a_message.error, {}, 700, 400,
                                              PopUpPanel::EIcon::None, "", "");
}

} // namespace

void AddFlowHandlers(HandlerTable& a_table)
{
    a_table.AtOnce(stc_AuthSuccess_Action);
    a_table.AtOnce(stc_AuthFailure_Action);
    a_table.AtOnce(stc_Version_Action);
    a_table.AtOnce(stc_WaitForReady_Action);
    a_table.AtOnce(stc_MatchStateUpdate_Action);
    a_table.AtOnce(stc_OptionUpdate_Action);
    a_table.AtOnce(stc_UpdateTeamScore_Action);
    a_table.AtOnce(stc_PlayerSummary_Action);
    a_table.AtOnce(stc_MatchSummary_Action);
    a_table.AtOnce(stc_FatalError_Action);
}

} // namespace cb
