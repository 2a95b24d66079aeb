/*
 * Deals the local player's hand into the column, giving each slot its card, level and boosted
 * level.
 */
#include "match/hud/hand/HandHUD.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "match/hud/hand/CardInfoHUD.h"
#include "match/hud/hand/GameCard.h"
#include "match/players/PlayerManager.h"
#include "match/players/TeamManager.h"
#include "playerdata/cards/Hand.h"

namespace cb {

void HandHUD::Describe(Type<HandHUD>& a_type)
{
    a_type.Base<GenericCardHUD>();
    a_type.Field("cardInfoHUD", &HandHUD::cardInfoHUD);
}

void HandHUD::UpdateCards()
{
    const Core& core = Core::Instance();
    const PlayerInfo* player = core.teamManager->GetPlayerById(core.playerManager->playerId);
    if (!player)
        return;
    const Hand& hand = player->hand;
    // The column must have its cards before the loop, as GetCard throws for a slot beyond the
    // list. A slot without a card is still initialised, and GameCard handles the null.
    SetCardCount(hand.CardCount());
    for (int slot = 0; slot < hand.CardCount(); ++slot) {
        GetCard<GameCard>(slot)->Init(slot, hand.GetCardInSlot(slot), hand.GetCardInSlotLevel(slot),
                                      hand.GetCardInSlotBoostedLevel(slot));
    }
}

} // namespace cb
