/*
 * Registers the online layer's types with the type registry and ties its managers to their places
 * in Core, so that the start-up code needs none of their headers.
 */
#include "online/OnlineServices.h"

#include "core/ManagerTable.h"
#include "core/modes/ModeManager.h"
#include "engine/scene/Type.h"
#include "online/ApiManager.h"
#include "online/account/AccountManager.h"
#include "online/account/FacebookManager.h"
#include "online/login/LoginState.h"
#include "online/login/StartPanel.h"
#include "online/notifications/NotificationsManager.h"
#include "online/notifier/WebSocketManager.h"
#include "online/purchases/IAPManager.h"
#include "online/sandbox/SandboxSheet.h"
#include "online/supervisor/NetDirector.h"

namespace cb {

void RegisterOnlineTypes(TypeRegistry& a_types)
{
    a_types.Add<LoginState, NotificationsData, SandboxSheet, StartPanel>();
}

void AddOnlineManagers(ManagerTable& a_managers)
{
    // Each entry pairs an id with a pointer to the Core member that holds the manager. A new
    // manager needs both, an EManager value and a member in Core, before it can be listed here.
    a_managers.Add(EManager::Account, &Core::accountManager);
    a_managers.Add(EManager::Api, &Core::apiManager);
    a_managers.Add(EManager::Facebook, &Core::facebookManager);
    a_managers.Add(EManager::IAP, &Core::iapManager);
    a_managers.Add(EManager::NetDirector, &Core::netDirector);
    a_managers.Add(EManager::Notifications, &Core::notificationsManager);
    a_managers.Add(EManager::WebSocket, &Core::webSocketManager);
}

} // namespace cb
