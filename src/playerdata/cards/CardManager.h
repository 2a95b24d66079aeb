// The cards of the gamedata, the player's collection and hands, and the assets that cards are shown with.
#pragma once

#include "core/Manager.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/cards/ModeHands.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cb {

// A booster played from the match hand.
struct IngameBoosterData {
    void SetStaticData(const IngameBoosterRecord& a_record);

    std::string id;
    IngameBoosterRecord staticData;
    std::shared_ptr<const Sprite> icon;
};

class CardManager : public Manager {
public:
    // Every game mode plays the same hands.
    static constexpr char kActiveModeName[] = "Skirmish";

    void Init() override;
    // Refreshes the card pool once the owned cards have changed. Nothing ticks it; screens refresh the pool instead.
    void FixedManage() override;

    // Replaces the definitions. A card that stays is updated in place, so hands and the shop still point at it.
    void SetCards(const std::vector<CardData>& a_cards);
    void Clear();
    void AddCard(std::shared_ptr<Card> a_card);
    bool ContainsCard(const std::string& a_name) const;
    // Never null: an unknown name gives `corruptedCard`.
    std::shared_ptr<Card> GetCardByName(const std::string& a_name) const;
    // Both in gamedata order.
    const std::vector<std::shared_ptr<Card>>& GetCardList() const { return m_cardRepo; }
    std::vector<std::shared_ptr<Card>> GetCardsByCategory(const std::string& a_category) const;

    bool IsCardOwned(const std::string& a_name) const;
    // From 0, which is also the answer for a card that is not owned.
    uint8_t GetCardLevel(const std::string& a_name) const;
    // A card that is owned already keeps its level.
    void MarkCardAsOwned(const std::string& a_name, uint8_t a_level);
    void ClearOwnedCards();
    void UpgradeOwnedCard(const std::string& a_name);

    void SetCardPieces(const std::vector<CardPieceCount>& a_pieces);
    void ModifyCardPieces(const std::string& a_name, int64_t a_delta);
    int32_t GetCardPieces(const std::string& a_name) const;

    // The pool is what chests can draw from: the cards owned, and those that the player's level has unlocked.
    void RefreshCardPool();
    const std::vector<std::string>& GetAllPoolCard() const { return m_cardPool; }
    bool PoolContainsRarity(ERarity a_rarity) const { return m_cardPoolRarities.contains(a_rarity); }

    void SetIngameBoosters(const std::vector<IngameBoosterRecord>& a_boosters);
    // Null for an unknown id.
    std::shared_ptr<IngameBoosterData> GetIngameBoosterData(const std::string& a_id) const;

    // Each is null when the content lacks it.
    std::shared_ptr<const ArchetypeData> GetArchetypeData(EArchetype a_archetype) const;
    std::shared_ptr<const RarityData> GetRarityData(ERarity a_rarity) const;
    std::shared_ptr<const Sprite> GetCardIconFromType(EArchetype a_archetype) const;
    std::shared_ptr<const CharacInfo> GetCharacInfo(const std::string& a_key) const;

    ModeHands& GetModeHands(const std::string& /*a_modeName*/) { return m_hands; }
    ModeHands& GetCurrentModeHands() { return m_hands; }
    std::vector<std::string> GetModeList() const { return {m_hands.modeName}; }
    bool IsAllModeHandsValid() const { return m_hands.IsHandsValid(); }

    std::shared_ptr<Card> corruptedCard;

private:
    struct OwnedCard {
        std::string name;
        uint8_t level = 0;
    };

    void AddToPool(const std::string& a_name);

    std::vector<std::shared_ptr<Card>> m_cardRepo;
    std::vector<OwnedCard> m_ownedCards;
    std::map<std::string, int32_t> m_cardPieces;
    std::vector<std::string> m_cardPool;
    std::set<ERarity> m_cardPoolRarities;
    bool m_ownedCardsUpdated = false;
    std::vector<std::shared_ptr<IngameBoosterData>> m_ingameBoosterRepo;
    ModeHands m_hands{kActiveModeName};
    std::vector<std::shared_ptr<const ArchetypeData>> m_archetypeData; // By EArchetype.
    std::vector<std::shared_ptr<const RarityData>> m_rarityData;       // By ERarity.
};

// As in asset names and text keys: "SingleDamage", "Epic". Empty for a value outside the enumeration.
std::string_view ArchetypeName(EArchetype a_archetype);
std::string_view RarityName(ERarity a_rarity);

} // namespace cb
