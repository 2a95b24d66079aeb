// The messages about the players, and about the local player's income and cards.
#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "gamelink/protocol/PlayerMessages.h"
#include "match/handlers/HandlerTable.h"
#include "match/hud/IncomeDisplayer.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"

namespace cb {

namespace {

// A hand of another size is only logged: the cards that did arrive are still put in place.
constexpr size_t kHandSize = 6;

// Dereferences the player manager without a check, so the handlers that go through here need it to
// exist already.
PlayerManager& LocalPlayer()
{
    return *Core::Instance().playerManager;
}

void stc_UpdatePlayerInfo_Action(const stc_UpdatePlayerInfo& a_message)
{
    const Core& core = Core::Instance();
    // An index that matches no player is passed over without a log, and the event is fired only
    // once the player holds the new data.
    if (PlayerInfo* player = core.teamManager->GetPlayerById(a_message.playerIndex)) {
        player->SetPlayerInfo(a_message);
        core.eventManager->FireEvent("TeamManager_PlayerStatusUpdated");
    }
}

void stc_UpdatePlayerStatus_Action(const stc_UpdatePlayerStatus& a_message)
{
    using enum PlayerInfo::EStatus;
    // A connectionStatus of 1 means connected and every other value counts as disconnected. Unlike
    // the info message, this one fires no event itself.
    if (PlayerInfo* player = Core::Instance().teamManager->GetPlayerById(a_message.playerIndex))
        player->SetPlayerStatus(a_message.connectionStatus == 1 ? Connected : Disconnected);
    else
        Logger::LogError("No Player found !", "stc_UpdatePlayerStatus_Action");
}

void stc_UpdatePlayerHand_Action(const stc_UpdatePlayerHand& a_message)
{
    constexpr std::string_view kTag = "stc_UpdatePlayerHand_Action";
    const Core& core = Core::Instance();
    if (a_message.cards.size() != kHandSize)
        Logger::LogError(Format("Card count == {0}", a_message.cards.size()), kTag);

    if (PlayerInfo* player = core.teamManager->GetPlayerById(a_message.playerIndex)) {
        // The size is set before the slots are filled, so a message with 4 cards leaves a hand of
        // 4 and fills slots 0 to 3 in the order of the message.
        player->hand.SetHandSize(a_message.cards.size());
        for (int slot = 0; const stc_UpdatePlayerHand::Card& card : a_message.cards)
            player->hand.SetCardInSlot(slot++, card.cardName, card.level, card.boostLevel);
        // Emitted once after the last slot, so that listeners do not see a half-filled hand.
        player->OnHandChanged.Emit();
    } else {
        Logger::LogError("No Player found !", kTag);
    }
    // Fired even when the player was not found, so a listener learns that a hand message came, not
    // that a hand changed.
    core.eventManager->FireEvent("UpdateHandsPacketReceived");
}

void stc_SpectatePlayer_Action(const stc_SpectatePlayer& a_message)
{
    // The self player changes before the event is fired, because the listeners have to see the new
    // side.
    LocalPlayer().SetSelfPlayer(a_message.playerIndex);
    // The teams' colours depend on whose side is shown.
    Core::Instance().eventManager->FireEvent("TeamManager_PlayerStatusUpdated");
}

void stc_SetIncome_Action(const stc_SetIncome& a_message)
{
    // The message counts whole units of income and the player manager takes thousandths: 7 becomes
    // 7000.
    LocalPlayer().SetIncome(a_message.newValue * IncomeDisplayer::kUnit, static_cast<int64_t>(a_message.serverTime));
}

void stc_UpdateIncomeRecoveryFactor_Action(const stc_UpdateIncomeRecoveryFactor& a_message)
{
    // The factors go in before the income, so that the new amount is set with the new rates
    // already in place.
    LocalPlayer().SetIncomeFactor(a_message.factor, a_message.boostFactor);
    LocalPlayer().SetIncome(a_message.income * IncomeDisplayer::kUnit, static_cast<int64_t>(a_message.serverTime));
}

void stc_UpdateCooldownRecoveryFactor_Action(const stc_UpdateCooldownRecoveryFactor& a_message)
{
    LocalPlayer().SetCooldownFactor(a_message.factor, static_cast<int64_t>(a_message.serverTime));
}

void stc_EnableCardCooldown_Action(const stc_EnableCardCooldown& a_message)
{
    LocalPlayer().EnableCardCooldown(a_message.enable == 1);
}

void stc_CardSpawn_Action(const stc_CardSpawn& a_message)
{
    // This message names a card slot, while the success and reject messages carry a request id.
    LocalPlayer().CardPlayedByServer(a_message.cardSlotId);
}

void stc_CardSpawnSuccess_Action(const stc_CardSpawnSuccess& a_message)
{
    LocalPlayer().CardSpawned(a_message.requestId, a_message.entitiesId);
}

void stc_CardSpawnReject_Action(const stc_CardSpawnReject& a_message)
{
    // The request is dropped whatever the reason; an error id without a name only means that
    // nothing is logged.
    LocalPlayer().CardAbord(a_message.requestId);
    if (const std::string_view reason = EnumName(a_message.errorId); !reason.empty())
        Logger::LogError(Format("The card was refused: {0}", reason));
}

} // namespace

void AddPlayerHandlers(HandlerTable& a_table)
{
    // The table receives nothing but the function, so the message that each handler answers
    // follows from its parameter type.
    a_table.AtOnce(stc_UpdatePlayerInfo_Action);
    a_table.AtOnce(stc_UpdatePlayerStatus_Action);
    a_table.AtOnce(stc_UpdatePlayerHand_Action);
    a_table.AtOnce(stc_SpectatePlayer_Action);
    a_table.AtOnce(stc_SetIncome_Action);
    a_table.AtOnce(stc_UpdateIncomeRecoveryFactor_Action);
    a_table.AtOnce(stc_UpdateCooldownRecoveryFactor_Action);
    a_table.AtOnce(stc_EnableCardCooldown_Action);
    a_table.AtOnce(stc_CardSpawn_Action);
    a_table.AtOnce(stc_CardSpawnSuccess_Action);
    a_table.AtOnce(stc_CardSpawnReject_Action);
}

} // namespace cb
