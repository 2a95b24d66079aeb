/*
 * Ties the overlay's buttons and switches to the code that acts on them. The handlers call the
 * debug manager through Overlay(), send a message through SendToGame or, for the colliders, flip a
 * shared flag and fire an event. From OnDisplay to OnHide the panel also listens to the server
 * manager, and colours its status and ping texts by the state of the game server's link.
 */
#include "match/debug/DebugPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/modes/ModeManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "match/GameMode.h"
#include "match/debug/DebugManager.h"
#include "match/debug/ServerColliders.h"

namespace cb {

namespace {

// For the handlers that need the manager. OnHide tests the reference itself, because it has to
// cope with a null one.
DebugManager& Overlay()
{
    return Require(Core::Instance().debugManager.Get());
}

template <class Message>
void SendToGame(const Message& a_message)
{
    Core::Instance().packetManager->SendClientToServerInfo(EServerType::Game, a_message);
}

// Yellow while the link is changing, green when it is up, red when it is down. Magenta makes any
// other status stand out.
Color StatusColor(EConnectionStatus a_status)
{
    switch (a_status) {
    case EConnectionStatus::Connecting:
    case EConnectionStatus::Disconnecting:
        return {1, 0.92f, 0.016f, 1};
    case EConnectionStatus::Connected:
        return {0, 1, 0, 1};
    case EConnectionStatus::Disconnected:
        return {1, 0, 0, 1};
    default:
        return {1, 0, 1, 1};
    }
}

} // namespace

void DebugPanel::Describe(Type<DebugPanel>& a_type)
{
    // The names below are plain strings that don't follow when a member is renamed, so whatever
    // refers to an action by its name depends on the string staying the same.
    a_type.Base<UIPanel>();
    a_type.Required("debugInfo", &DebugPanel::debugInfo);
    a_type.Required("debugTextFPS", &DebugPanel::debugTextFPS);
    a_type.Required("debugTextServerStatus", &DebugPanel::debugTextServerStatus);
    a_type.Required("debugTextServerPing", &DebugPanel::debugTextServerPing);
    a_type.Action("SwitchDebugMode", &DebugPanel::SwitchDebugMode);
    a_type.Action("SwitchDrawRangeCircles", &DebugPanel::SwitchDrawRangeCircles);
    a_type.Action("SwitchDrawRaycasts", &DebugPanel::SwitchDrawRaycasts);
    a_type.Action("SwitchDrawSteeringForces", &DebugPanel::SwitchDrawSteeringForces);
    a_type.Action("SwitchPathfindingPaths", &DebugPanel::SwitchPathfindingPaths);
    a_type.Action("SwitchEntityIds", &DebugPanel::SwitchEntityIds);
    a_type.Action("SwitchDrawColliders", &DebugPanel::SwitchDrawColliders);
    a_type.Action("OnClickButtonReset", &DebugPanel::OnClickButtonReset);
    a_type.Action("OnClickColliderRequest", &DebugPanel::OnClickColliderRequest);
    a_type.Action("OnClickPathfindingTilesRequest", &DebugPanel::OnClickPathfindingTilesRequest);
    a_type.Action("OnClickButtonMainMenu", &DebugPanel::OnClickButtonMainMenu);
}

void DebugPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    ServerManager& servers = *Core::Instance().serverManager;
    servers.OnServerStatusChanged.Connect(*this, &DebugPanel::UpdateServerStatus);
    // Shows the status already reached instead of waiting for the next change. Without a record
    // for the game server the texts stay as they are.
    if (const auto game = servers.GetServerObject(EServerType::Game))
        UpdateServerStatus(*game);
}

void DebugPanel::OnHide()
{
    // Also once the match is gone: the switches would otherwise carry on into the next one.
    if (DebugManager* overlay = Core::Instance().debugManager.Get())
        overlay->DrawDebug(false, false, false);
    // Pairs with the Connect in OnDisplay, so a hidden panel no longer follows the status.
    Core::Instance().serverManager->OnServerStatusChanged.Disconnect(*this, &DebugPanel::UpdateServerStatus);
    UIPanel::OnHide();
}

void DebugPanel::SwitchDebugMode()
{
    // The state lives in the manager, so the button only asks for the opposite of what is set
    // there.
    Overlay().SetDebugModeEnable(!Overlay().isDebugModeEnable());
}

void DebugPanel::SwitchDrawRangeCircles(bool a_value)
{
    Overlay().DrawDebugCircleRange(a_value);
}

void DebugPanel::SwitchDrawRaycasts(bool a_value)
{
    Overlay().DrawDebugRaycasts(a_value);
}

void DebugPanel::SwitchDrawSteeringForces(bool a_value)
{
    Overlay().DrawDebugSteeringForces(a_value);
}

void DebugPanel::SwitchPathfindingPaths(bool a_value)
{
    // Goes straight to the server as option 1 and isn't stored among the manager's switches.
    Overlay().RequestDebugInfo(a_value, 1);
}

void DebugPanel::SwitchEntityIds(bool a_value)
{
    Overlay().DrawIds(a_value);
}

void DebugPanel::SwitchDrawColliders()
{
    // Takes no value and flips the flag that all ServerColliders share. The flip has to come
    // before the event, because the handlers read the flag when the event reaches them.
    ServerColliders::display = !ServerColliders::display;
    Core::Instance().eventManager->FireEvent(ServerColliders::kUpdateEvent);
}

void DebugPanel::OnClickButtonReset()
{
    SendToGame(cts_Wipe{});
}

void DebugPanel::OnClickColliderRequest()
{
    SendToGame(cts_DebugDrawColliders{});
}

void DebugPanel::OnClickPathfindingTilesRequest()
{
    SendToGame(cts_DebugDrawPathfindingGrid{});
}

void DebugPanel::OnClickButtonMainMenu()
{
    // The information block is hidden first, and so also when there is no match for Leave to end.
    Overlay().SetDebugModeEnable(false);
    GameMode::Leave(GameMode::EExitReason::Quit);
}

void DebugPanel::UpdateServerStatus(ServerObject& a_server)
{
    // The signal isn't limited to one server; without this test another server's change would
    // overwrite the game link's status.
    if (a_server.serverType != EServerType::Game)
        return;
    const Color color = StatusColor(a_server.ConnectionStatus());
    debugTextServerStatus->SetLiteral("Server Status : " + std::string(ToString(a_server.ConnectionStatus())));
    debugTextServerStatus->color = color;
    // Only the colour is set here, since the number comes from DebugManager::SetPing.
    debugTextServerPing->color = color;
}

} // namespace cb
