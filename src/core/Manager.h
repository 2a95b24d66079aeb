// The life cycle through which the core drives a manager, and the place of each manager in the entry sequence.
#pragma once

#include "engine/base/Object.h"

namespace cb {

// In the order of their creation.
enum class EManager {
    Profile,
    Inventory,
    Timeline,
    RewardCalendar,
    NetDirector,
    Group,
    TempStorage,
    IAP,
    Account,
    Event,
    Debug,
    Input,
    HUDWidget,
    UI,
    Player,
    Mode,
    Api,
    WebSocket,
    Server,
    Packet,
    Message,
    Encryption,
    Cinematic,
    Team,
    Audio,
    Color,
    Card,
    Story,
    Chat,
    EntityColliderStore,
    Shop,
    Facebook,
    Notifications,
    Tuto,
    Chest,
    // Taken from the root scene before the entry sequence begins.
    AssetRepository,
    Count
};

// A hook is called only on the managers that ManagerOrder.h lists for it. A service that is placed in the root scene
// derives from Component and from this; every other manager derives from Manager.
class ManagerHooks {
public:
    virtual ~ManagerHooks() = default;

    virtual void Init() {}
    virtual void Enter() {}
    virtual void Manage() {}
    virtual void FixedManage() {}
    virtual void ApplicationPause(bool /*a_pause*/) {}
    virtual void Exit() {}
};

class Manager : public Object, public ManagerHooks {};

} // namespace cb
