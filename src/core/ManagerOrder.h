// Which managers each hook reaches, and in what order.
#pragma once

#include "core/Manager.h"

#include <array>

namespace cb::ManagerOrder {

using enum EManager;

struct StartStep {
    EManager manager;
    void (ManagerHooks::*hook)();
};

inline constexpr int kCreationCount = static_cast<int>(AssetRepository);

// The steps of the entry sequence that follow the creations.
inline constexpr auto kStart = std::to_array<StartStep>({
    {Account, &ManagerHooks::Init},
    {Inventory, &ManagerHooks::Init},
    {NetDirector, &ManagerHooks::Init},
    {Profile, &ManagerHooks::Init},
    {Api, &ManagerHooks::Init},
    {Card, &ManagerHooks::Init},
    {Color, &ManagerHooks::Init},
    {Audio, &ManagerHooks::Init},
    {AssetRepository, &ManagerHooks::Enter},
    {Server, &ManagerHooks::Enter},
    {Debug, &ManagerHooks::Enter},
    {Player, &ManagerHooks::Enter},
    {Encryption, &ManagerHooks::Enter},
    {Cinematic, &ManagerHooks::Enter},
    {EntityColliderStore, &ManagerHooks::Init},
    {Mode, &ManagerHooks::Enter},
    {Facebook, &ManagerHooks::Init},
    {Notifications, &ManagerHooks::Init},
});

inline constexpr std::array kFrame{Debug, Player, Mode, Server, Cinematic, UI};
inline constexpr std::array kFixedStep{Debug, Player, Mode, NetDirector};

// The link to the game server goes down after the mode and comes back before it. The notifications are told last in
// both directions.
inline constexpr std::array kPause{Group, Api, NetDirector, Mode, Server, WebSocket};
inline constexpr std::array kResume{Group, Api, NetDirector, Server, Mode};

inline constexpr std::array kExit{WebSocket, Server, Cinematic, Debug, Player, Mode, Encryption};

} // namespace cb::ManagerOrder
