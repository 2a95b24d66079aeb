/*
 * Keeps the client's links up: the API token, the gamedata, the notifier socket, and the
 * connection and authentication at the game server. About once a second a pass goes through them,
 * requests what is missing, paces the retries and reports trouble. The Request methods check a
 * wanted link at once, without waiting for the next pass. Each link has a Backoff that counts its
 * attempts until a check finds the link in order. Later links lean on earlier ones: the gamedata
 * needs the API token, and the notifier needs both.
 */
#include "online/supervisor/NetDirector.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/modes/ModeManager.h"
#include "core/popups/PopUpPanel.h"
#include "core/startup/MaintenancePanel.h"
#include "engine/base/Time.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "online/ApiManager.h"
#include "online/notifier/WebSocketManager.h"

#include <fmt/format.h>

namespace cb {
namespace {

constexpr char kLogTag[] = "NetDirector";
constexpr double kCheckInterval = 1; // seconds
constexpr int kMaxAttemptsInMaintenance = 3;
constexpr int kMaxGameConnections = 10;
constexpr int kMaxGameAuthentications = 3;
constexpr uint32_t kGameChannels = 3;
constexpr double kTimeToConnect = 5; // seconds

// During maintenance a link that has counted four attempts waits until the maintenance is over or
// its count is reset. The pause between attempts applies at all times.
bool MayRetry(const Backoff& a_link)
{
    return !a_link.IsBlocked() &&
           !(a_link.Attempts() > kMaxAttemptsInMaintenance && Core::Instance().maintenancePanel->IsMaintenanceActive());
}

void CountAttempt(Backoff& a_link, std::string_view a_what)
{
    a_link.CountAttempt();
    Logger::Log(fmt::format("Try {} (#{})", a_what, a_link.Attempts()), kLogTag);
}

// Null when the token is missing or no longer valid. The pointer leads into the API manager's own
// token, so use it at once and do not keep it.
const GameToken* ValidGameToken()
{
    const auto& token = Api().gameToken;
    return token && token->IsValid() ? &*token : nullptr;
}

void AbandonMatch()
{
    if (!Core::Instance().modeManager->IsInMode("GameMode"))
        return;
    // The reason is set before the change of mode, while the match is still the current one.
    if (auto* match = dynamic_cast<AbandonableMatch*>(Core::Instance().modeManager->CurrentMode()))
        match->SetExitReasonToError();
    Core::Instance().modeManager->ChangeMode("StartMode", "StoryState");
}

} // namespace

void NetDirector::FixedManage()
{
    if (Time::RealSeconds() < m_nextCheckAt)
        return;
    m_nextCheckAt = Time::RealSeconds() + kCheckInterval;
    if (Core::Instance().modeManager->CurrentMode())
        CheckAll();
}

void NetDirector::ApplicationPause(bool a_paused)
{
    if (!a_paused) {
        CheckAll();
        return;
    }
    // Clearing the counts and pauses on the way out lets the check on return try again without
    // waiting.
    for (Backoff* link : {&m_apiToken, &m_gamedata, &m_notifier, &m_gameConnection, &m_gameAuth})
        link->Reset();
}

void NetDirector::RequestApiToken(bool a_needed)
{
    m_needApiToken = a_needed;
    if (a_needed)
        CheckApiToken();
    else
        m_apiToken.Reset();
}

// No flag is kept here, unlike for the other links: each pass looks for missing gamedata as long
// as the API token is valid.
void NetDirector::RequestGamedata(bool a_needed)
{
    if (a_needed) {
        CheckGamedata();
        return;
    }
    Api().gamedata.ClearGamedata();
    m_gamedata.Reset();
}

void NetDirector::RequestNotifier(bool a_needed)
{
    m_needNotifierConnection = a_needed;
    if (a_needed)
        CheckNotifierConnection();
    else
        m_notifier.Reset();
}

void NetDirector::RequestOnlineServices()
{
    RequestApiToken(true);
    RequestGamedata(true);
    RequestNotifier(true);
}

void NetDirector::RequestGameConnection(bool a_needed, bool a_forceAction)
{
    m_needGameConnection = a_needed;
    if (a_needed) {
        CheckGameConnection();
        return;
    }
    // Without force only the upkeep stops, and an open connection is left as it is.
    if (a_forceAction)
        Core::Instance().serverManager->RequestDisconnection(EServerType::Game);
    m_gameConnection.Reset();
    m_gameAuth.Reset();
}

void NetDirector::CheckAll()
{
    if (Core::Instance().appState != Core::EAppState::Running)
        return;
    CheckApiToken();
    CheckGamedata();
    CheckNotifierConnection();
    CheckGameConnection();
    CheckGameAuthentification();
    // Comes after the checks, so that a repeated attempt made in this pass starts its pause at
    // once, and a link whose pause ends here is free for the next pass.
    ManageRetries();
    HandleErrors();
}

void NetDirector::CheckApiToken()
{
    if (!m_needApiToken)
        return;
    if (Api().HasValidApiToken()) {
        m_apiToken.Reset();
    } else if (MayRetry(m_apiToken) && !Api().IsRetrievingApiToken()) {
        Api().RetrieveApiToken();
        CountAttempt(m_apiToken, "ApiToken retrieve");
    }
}

void NetDirector::CheckGamedata()
{
    ApiManager& api = Api();
    if (api.gamedata.IsLoaded())
        m_gamedata.Reset();
    if (!api.HasValidApiToken() || !MayRetry(m_gamedata))
        return;

    std::vector<EApiRequest> wanted = api.gamedata.GetMissingGamedata();
    // As long as the hashes are missing and not on their way, they alone are requested, in place
    // of the list.
    if (!api.gamedata.HashesRetrieved() && !api.IsInFlight(EApiRequest::RetrieveGamedataHashes))
        wanted = {EApiRequest::RetrieveGamedataHashes};
    for (const EApiRequest kind : wanted)
        api.RequestAPI(kind);
    // The whole batch counts as one attempt, however many requests it holds.
    if (!wanted.empty())
        CountAttempt(m_gamedata, "Gamedata retrieve");
}

void NetDirector::CheckNotifierConnection()
{
    if (!m_needNotifierConnection)
        return;
    WebSocketManager& sockets = *Core::Instance().webSocketManager;
    ApiManager& api = Api();
    switch (sockets.GetWebSocketStatus(WebSocketManager::kNotifier)) {
    case EWebSocketState::Unknown:
        sockets.CloseWebSocket(WebSocketManager::kNotifier);
        break;
    case EWebSocketState::Closed:
        if (m_notifier.IsBlocked() || !api.HasValidApiToken() || !api.gamedata.IsLoaded() ||
            api.IsInFlight(EApiRequest::RetrieveNotifierAddress))
            break;
        // This only asks the API for the address. The count is cleared when a later check sees the
        // socket open, not when the address arrives.
        api.RequestAPI(EApiRequest::RetrieveNotifierAddress);
        CountAttempt(m_notifier, "Notifier connection");
        break;
    case EWebSocketState::Open:
        m_notifier.Reset();
        break;
    case EWebSocketState::Connecting:
    case EWebSocketState::Closing:
        break;
    }
}

void NetDirector::CheckGameConnection()
{
    if (!m_needGameConnection)
        return;
    ServerManager& link = *Core::Instance().serverManager;
    const auto server = link.GetServerObject(EServerType::Game);
    // No server object counts as disconnected, so the Connecting case below can read the timeout
    // without testing for null.
    const EConnectionStatus status = server ? server->ConnectionStatus() : EConnectionStatus::Disconnected;
    if (status == EConnectionStatus::Connected) {
        m_gameConnection.Reset();
    } else if (status == EConnectionStatus::Disconnected && !m_gameConnection.IsBlocked()) {
        ConnectToGame();
    } else if (status == EConnectionStatus::Connecting && server->connectionTimeout < Time::RealSeconds()) {
        Logger::Log("CheckGameConnection -> Connecting Timeout !", kLogTag);
        link.RequestDisconnection(EServerType::Game);
    }
}

// Without a valid game token there is nothing to connect with, and this class fetches none, so the
// match is given up. Only a request that the server manager accepts counts as an attempt.
void NetDirector::ConnectToGame()
{
    const GameToken* token = ValidGameToken();
    if (!token)
        AbandonMatch();
    else if (Core::Instance().serverManager->RequestConnection(EServerType::Game, token->serverAdress,
                                                               token->serverPort, kGameChannels, 0, kTimeToConnect,
                                                               token->Keys()))
        CountAttempt(m_gameConnection, "Game connection");
}

void NetDirector::CheckGameAuthentification()
{
    const auto server = Core::Instance().serverManager->GetServerObject(EServerType::Game);
    if (!m_needGameConnection || !server || server->PeerIsNull() ||
        server->ConnectionStatus() != EConnectionStatus::Connected)
        return;
    if (server->IsAuth()) {
        m_gameAuth.Reset();
        server->ManagePing();
        return;
    }
    // A request still waiting for its answer holds back the next one; ManageRetries sets no pause
    // for this link.
    if (server->WaitingAuth())
        return;

    const GameToken* token = ValidGameToken();
    if (!token) {
        AbandonMatch();
        return;
    }
    if (Api().isSpectatorToken)
        server->RequestAuth(token->MakeAuthMessage<cts_AuthWithSpectatorToken>());
    else
        server->RequestAuth(token->MakeAuthMessage<cts_AuthWithGameToken>());
    m_gameAuth.CountAttempt();
    Logger::Log(fmt::format("Try Game authentification (#{}) as {}", m_gameAuth.Attempts(),
                            Api().isSpectatorToken ? "Spectator" : "Player"),
                kLogTag);
}

void NetDirector::ManageRetries()
{
    for (Backoff* link : {&m_apiToken, &m_gamedata, &m_notifier, &m_gameConnection})
        link->Advance();
    // The eleventh connection attempt in a row, or the fourth authentication, gives up the match.
    if (m_gameConnection.Attempts() > kMaxGameConnections || m_gameAuth.Attempts() > kMaxGameAuthentications)
        AbandonMatch();
}

void NetDirector::HandleErrors() const
{
    const bool servicesFail = m_apiToken.IsFailing() || m_gamedata.IsFailing() || m_notifier.IsFailing();
    const bool gameFails = m_gameConnection.IsFailing() || m_gameAuth.IsFailing();
    // Called with false as well, so the panel is told the current state at each pass. Trouble with
    // the game link does not count in StartMode, nor trouble with the services in GameMode.
    Core::Instance().popupPanel->DisplayNetworkError(
        (Core::Instance().modeManager->IsInMode("StartMode") && servicesFail) ||
        (Core::Instance().modeManager->IsInMode("GameMode") && gameFails));
}

} // namespace cb
