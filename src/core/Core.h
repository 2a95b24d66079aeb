// The process-wide owner of every manager. It runs start-up, then drives the managers through each frame.
#pragma once

#include "core/Config.h"
#include "core/Manager.h"
#include "engine/base/Signal.h"

#include <memory>
#include <span>

namespace cb {

class AccountManager;
class ApiManager;
class AssetLoader;
class AssetRepository;
class AudioManager;
class CardManager;
class ChatManager;
class ChestManager;
class CinematicManager;
class ColorManager;
class DebugManager;
class DeviceServices;
class EncryptionManager;
class EntityColliderStore;
class EntityManager;
class EventManager;
class FacebookManager;
class GroupManager;
class HUDWidgetManager;
class HttpClient;
class IAPManager;
class InputManager;
class InventoryManager;
class LoadingPanel;
class MaintenancePanel;
class ManagerTable;
class MessageManager;
class ModeManager;
class NetDirector;
class NotificationsManager;
class PacketManager;
class PlayerManager;
class PopUpPanel;
class ProfileManager;
class RequestSender;
class RewardCalendarManager;
class Root;
class ServerManager;
class ShopManager;
class SoundBank;
class StartUp;
class StoreFront;
class StoryManager;
class TeamManager;
class TempStorage;
class TerrainManager;
class TimelineManager;
class TutoManager;
class UIManager;
class WebSocketManager;

class Core : public Object {
public:
    enum class EAppState { Starting, Running, Paused, Quitting };
    enum class EAppEnvironment { Prod, PreProd, Dev };

    // Created empty on first use.
    static Core& Instance();
    // Destroys the managers, last created first, and then the core. For the end of the program or of a test.
    static void Discard();

    ~Core() override;

    // Takes the root scene's screens and services, chooses the language and shows the loading screen.
    void Attach(Root& a_root);
    // Attaches the root, then goes on line: the version check, the content, the terms of use, and Enter.
    void Init(Root& a_root);
    // The entry sequence: creates and initialises the managers, one step a frame.
    void Enter();

    void Manage();
    void FixedManage();
    void ApplicationPause(bool a_pause);
    void Exit();

    // Where the program says which class stands for each manager, before the entry sequence.
    ManagerTable& Managers() { return *m_managers; }

    // A manager of a higher layer, through an interface that it implements (see ManagerViews.h); null until it exists.
    template <class Interface>
    Interface* Find(EManager a_manager) const
    {
        return dynamic_cast<Interface*>(FindHooks(a_manager));
    }

    // The addresses of the current environment; null for Dev, which has none.
    const Hosts* CurrentHosts() const;

    Config config;
    EAppState appState = EAppState::Starting;
    EAppEnvironment appEnvironment = EAppEnvironment::Prod;

    // Raised with true before any manager pauses, and with false after they have resumed.
    Signal<bool> OnApplicationPauseAction;

    Ref<Root> root;
    Ref<LoadingPanel> loadingPanel;
    Ref<PopUpPanel> popupPanel;
    Ref<MaintenancePanel> maintenancePanel;

    // Each is empty until start-up has reached it.
    Ref<AccountManager> accountManager;
    Ref<ApiManager> apiManager;
    Ref<AssetLoader> assetLoader;
    Ref<AssetRepository> assetRepository;
    Ref<AudioManager> audioManager;
    Ref<CardManager> cardManager;
    Ref<ChatManager> chatManager;
    Ref<ChestManager> chestManager;
    Ref<CinematicManager> cinematicManager;
    Ref<ColorManager> colorManager;
    Ref<DebugManager> debugManager;
    Ref<EncryptionManager> encryptionManager;
    Ref<EntityColliderStore> entityColliderStore;
    Ref<EventManager> eventManager;
    Ref<FacebookManager> facebookManager;
    Ref<GroupManager> groupManager;
    Ref<HUDWidgetManager> hudWidgetManager;
    Ref<IAPManager> iapManager;
    Ref<InputManager> inputManager;
    Ref<InventoryManager> inventoryManager;
    Ref<MessageManager> messageManager;
    Ref<ModeManager> modeManager;
    Ref<NetDirector> netDirector;
    Ref<NotificationsManager> notificationsManager;
    Ref<PacketManager> packetManager;
    Ref<PlayerManager> playerManager;
    Ref<ProfileManager> profilManager;
    Ref<RewardCalendarManager> rewardCalendarManager;
    Ref<ServerManager> serverManager;
    Ref<ShopManager> shopManager;
    Ref<StoryManager> storyManager;
    Ref<TeamManager> teamManager;
    Ref<TempStorage> tempStorage;
    Ref<TimelineManager> timelineManager;
    Ref<TutoManager> tutoManager;
    Ref<UIManager> uiManager;
    Ref<WebSocketManager> webSocketManager;
    std::shared_ptr<SoundBank> soundBank;

    // These register themselves, and are empty outside a match.
    Ref<EntityManager> entityManager;
    Ref<TerrainManager> terrainManager;

    // How the player's data reaches the online services above it. Their managers register themselves.
    Ref<RequestSender> requestSender;
    Ref<StoreFront> storeFront;

    // Both are made by the program, before start-up.
    std::shared_ptr<HttpClient> httpClient;
    std::shared_ptr<DeviceServices> deviceServices;

    // Seconds spent in the menus before the last match.
    double lastStartModeDuration = 0;

private:
    Core();

    ManagerHooks* FindHooks(EManager a_manager) const;
    template <class... Arguments>
    void Dispatch(std::span<const EManager> a_order, void (ManagerHooks::*a_hook)(Arguments...),
                  Arguments... a_arguments);

    std::unique_ptr<ManagerTable> m_managers;
    std::unique_ptr<StartUp> m_startUp;
};

} // namespace cb
