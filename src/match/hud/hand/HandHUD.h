// The column of the local player's units, spells and towers.
#pragma once

#include "match/hud/hand/GenericCardHUD.h"

namespace cb {

class CardInfoHUD;

class HandHUD : public GenericCardHUD {
public:
    static void Describe(Type<HandHUD>& a_type);

    // Deals the hand of the player whose side is shown; nothing while that hand is unknown.
    void UpdateCards();

    Ref<CardInfoHUD> cardInfoHUD;

private:
    Vec2 SlotOverhang() const override { return {-kOverhang, 0}; }
};

} // namespace cb
