// A booster of the match. It is paid from the player's stock or, once that is empty, at its price in currencies.
#pragma once

#include "engine/base/Color.h"
#include "match/hud/hand/BoosterFallbackPaymentInfo.h"
#include "match/hud/hand/GenericCard.h"

namespace cb {

struct IngameBoosterData;

class BoosterCard : public GenericCard {
public:
    static void Describe(Type<BoosterCard>& a_type);

    static bool AnyCardSelected() { return s_selectedCard; }
    static BoosterCard* GetCardSelected() { return s_selectedCard; }

    // The stock is counted here, once: later changes to the inventory do not reach it.
    void Init(int a_slotID, std::shared_ptr<IngameBoosterData> a_booster);
    void Manage() override { draggableObject->SetObjectActive(m_isPlayable); }
    void OnCardSpawn(bool a_success) override;
    void SetQuantity(int a_quantity);

    Ref<Image> icon;
    Ref<Image> itemCountBackground;
    Ref<Text> itemCountText;
    Ref<BoosterFallbackPaymentInfo> boosterFallbackPaymentInfo;
    Color stockedColor = kBlack;
    Color emptyColor{1, 0, 0, 1};
    std::shared_ptr<IngameBoosterData> booster;

private:
    Preview GetPreview() const override;
    Sounds GetSounds() const override { return {"BoosterClick", "BoosterNone"}; }
    bool SpawnCard(SpawnRequestData a_request) override;
    void OnCardSelected() override;
    void OnCardUnselected() override;

    Task SetBooster(std::shared_ptr<IngameBoosterData> a_booster);
    void UpdateAlternativeCost();
    void CheckQuantity();

    static inline Ref<BoosterCard> s_selectedCard;

    int m_quantity = 0;
    CurrencyAmounts m_alternativeCost;
    bool m_canBuyBooster = false;
};

} // namespace cb
