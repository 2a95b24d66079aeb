// A unit, spell or tower card of the hand, with its cooldown.
#pragma once

#include "match/hud/hand/GenericCard.h"

namespace cb {

class Card;
class CardDisplayer;

// A card that is at most one unit of income short, or one second from ready, can be played: the player manager holds
// the request until it may leave.
class GameCard : public GenericCard {
public:
    static void Describe(Type<GameCard>& a_type);

    static bool AnyCardSelected() { return s_selectedCard; }
    static GameCard* GetCardSelected() { return s_selectedCard; }

    void Init(int a_slotID, std::shared_ptr<Card> a_card, uint8_t a_level, uint8_t a_boostedLevel);
    void Manage() override;

    // In units of the gauge.
    int IncomeCost() const;
    // Whether more than a_offset seconds of cooldown are left.
    bool IsInCooldownState(float a_offset = 0) const;
    void FillCooldown() { SetCooldownLeft(m_cooldown); }
    void ResetCooldown() { SetCooldownLeft(0); }
    // Takes seconds off a running cooldown.
    void AdjustCooldownValue(float a_seconds);

    Ref<CardDisplayer> cardDisplayer;
    Ref<Image> cooldownImage;
    std::shared_ptr<Card> cardData;
    uint8_t level = 0;

private:
    Preview GetPreview() const override;
    Sounds GetSounds() const override { return {"DragCard", "CardUpError"}; }
    bool SpawnCard(SpawnRequestData a_request) override;
    void OnCardSelected() override;
    void OnCardUnselected() override;
    void OnLongPointerClicked(bool a_isHeld) override;
    void OnObjectStateSelected() override;

    void SetCooldownLeft(float a_seconds);
    // Thousandths that the remaining income lacks; negative when there is more than enough.
    int MissingIncome() const;

    static inline Ref<GameCard> s_selectedCard;

    float m_cooldownLeft = 0; // seconds
    float m_cooldown = 0;
};

} // namespace cb
