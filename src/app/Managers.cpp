/*
 * Fills the manager table with the class behind each EManager value, tied to the Core field
 * through which the rest of the program reaches it. The core, player data and online layers add
 * their own managers, and the game link, match and tutorial ones are added here. Server and Packet
 * need wiring at birth, so they also pass a function that makes them.
 */
#include "app/Managers.h"

#include "core/CoreTypes.h"
#include "core/EventManager.h"
#include "core/ManagerTable.h"
#include "gamelink/EncryptionManager.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "match/debug/DebugManager.h"
#include "match/handlers/MatchHandlers.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "match/world/camera/CinematicManager.h"
#include "match/world/terrain/EntityColliderStore.h"
#include "online/OnlineServices.h"
#include "playerdata/PlayerDataManagers.h"
#include "story/tutorial/TutoLink.h"

namespace cb {
namespace {

std::unique_ptr<ServerManager> MakeServerManager(Core& a_core)
{
    auto servers = std::make_unique<ServerManager>();
    // The event manager is looked up when the signal fires, not when it is connected, so it must
    // exist by the first status change.
    servers->OnServerStatusChanged.Connect(a_core,
                                           [&a_core] { a_core.eventManager->FireEvent("RefreshVersionPanel"); });
    return servers;
}

std::unique_ptr<PacketManager> MakePacketManager(Core& a_core)
{
    // Binds to the server manager by dereferencing its field, so the entry sequence must create
    // Server before Packet.
    auto packets = std::make_unique<PacketManager>(*a_core.serverManager);
    RegisterMatchHandlers(*packets);
    return packets;
}

} // namespace

// The order of these lines does not matter: EManager gives that of the entry sequence.
void AddManagers(ManagerTable& a_managers)
{
    AddCoreManagers(a_managers);
    AddPlayerDataManagers(a_managers);
    AddOnlineManagers(a_managers);

    a_managers.Add(EManager::Server, &Core::serverManager, MakeServerManager);
    a_managers.Add(EManager::Packet, &Core::packetManager, MakePacketManager);
    a_managers.Add(EManager::Encryption, &Core::encryptionManager);
    a_managers.Add(EManager::HUDWidget, &Core::hudWidgetManager);
    a_managers.Add(EManager::Team, &Core::teamManager);
    a_managers.Add(EManager::Cinematic, &Core::cinematicManager);
    a_managers.Add(EManager::EntityColliderStore, &Core::entityColliderStore);
    a_managers.Add(EManager::Player, &Core::playerManager);
    a_managers.Add(EManager::Debug, &Core::debugManager);
    a_managers.Add(EManager::Tuto, &Core::tutoManager);
}

} // namespace cb
