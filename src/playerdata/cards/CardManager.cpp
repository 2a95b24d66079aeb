/*
 * Holds the card definitions, the player's owned cards and pieces, and the pool derived from them,
 * all joined by card name. Changes to the collection only raise a flag; the pool stays as it was
 * until RefreshCardPool runs. Init has to come first, because it makes the placeholder card that
 * lookups fall back on and loads the assets that are indexed by enumerator.
 */
#include "playerdata/cards/CardManager.h"

#include "engine/base/Lists.h"
#include "playerdata/Saturating.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"

#include <array>
#include <fmt/format.h>
#include <utility>

namespace cb {
namespace {

constexpr char kPlaceholderName[] = "DEBUG_CARD";
// The position in each list is the enumerator's value, so a new enumerator needs its name at the
// same place.
constexpr std::array<std::string_view, 8> kArchetypeNames{"Tank",    "SingleDamage", "MultiDamage", "Control",
                                                          "Support", "Summoner",     "Aerial",      "Swarm"};
constexpr std::array<std::string_view, 4> kRarityNames{"Common", "Rare", "Epic", "Legendary"};

// The gamedata may hold any number where an enumerator is expected.
template <class List>
typename List::value_type EntryOf(const List& a_list, auto a_enumerator)
{
    // A number outside the list gives a default value: an empty name, or a null asset pointer.
    const auto* entry = ItemAt(a_list, static_cast<int64_t>(a_enumerator));
    return entry ? *entry : typename List::value_type();
}

} // namespace

std::string_view ArchetypeName(EArchetype a_archetype)
{
    return EntryOf(kArchetypeNames, a_archetype);
}

std::string_view RarityName(ERarity a_rarity)
{
    return EntryOf(kRarityNames, a_rarity);
}

void IngameBoosterData::SetStaticData(const IngameBoosterRecord& a_record)
{
    // The id is what GetIngameBoosterData searches by, so it has to be set before the next lookup.
    id = a_record.name;
    staticData = a_record;
    icon = LoadUiSprite(a_record.visual);
}

void CardManager::Init()
{
    // Loaded in the order of the names, which lets GetArchetypeData and GetRarityData index by
    // enumerator.
    for (const std::string_view name : kArchetypeNames)
        m_archetypeData.push_back(LoadDataAsset<ArchetypeData>(fmt::format("ArchetypeData_{}", name)));
    for (const std::string_view name : kRarityNames)
        m_rarityData.push_back(LoadDataAsset<RarityData>(fmt::format("RarityData_{}", name)));

    // This one object stands for every unknown card. Hand::IsValid recognises it by pointer, so it
    // must not be replaced by a copy.
    corruptedCard = std::make_shared<Card>();
    corruptedCard->SetData({.name = kPlaceholderName,
                            .label = "KEY_CARD_UNKNOWN",
                            .desc = "???",
                            .category = "-",
                            .archetype = EArchetype::Aerial,
                            .spawnCount = 1,
                            .cardVisual = "Art_Scarecrow_Basic"});
}

void CardManager::SetCards(const std::vector<CardData>& a_cards)
{
    // The old list is set aside so that its cards can be reused. Cards that the new data no longer
    // names leave the list, though anyone still holding them keeps them alive.
    const auto previous = std::exchange(m_cardRepo, {});
    for (const CardData& data : a_cards) {
        // The new list is searched first, so a name given twice makes one card, with the later
        // data.
        auto card = FindShared(m_cardRepo, data.name, &Card::name);
        if (!card) {
            card = FindShared(previous, data.name, &Card::name);
            card = m_cardRepo.emplace_back(card ? card : std::make_shared<Card>());
        }
        card->SetData(data);
    }
}

void CardManager::Clear()
{
    m_cardRepo.clear();
}

void CardManager::AddCard(std::shared_ptr<Card> a_card)
{
    // Null and a name that is already listed are ignored.
    if (a_card && !ContainsCard(a_card->name))
        m_cardRepo.push_back(std::move(a_card));
}

bool CardManager::ContainsCard(const std::string& a_name) const
{
    return FindBy(m_cardRepo, a_name, &Card::name) != nullptr;
}

std::shared_ptr<Card> CardManager::GetCardByName(const std::string& a_name) const
{
    const auto card = FindShared(m_cardRepo, a_name, &Card::name);
    return card ? card : corruptedCard;
}

std::vector<std::shared_ptr<Card>> CardManager::GetCardsByCategory(const std::string& a_category) const
{
    // A copy of the pointers, so the filter leaves the card list itself whole.
    auto cards = m_cardRepo;
    std::erase_if(cards, [&](const auto& a_card) { return a_card->category != a_category; });
    return cards;
}

bool CardManager::IsCardOwned(const std::string& a_name) const
{
    // The placeholder counts as owned without an entry, so MarkCardAsOwned never stores it.
    return a_name == kPlaceholderName || FindBy(m_ownedCards, a_name, &OwnedCard::name);
}

uint8_t CardManager::GetCardLevel(const std::string& a_name) const
{
    const OwnedCard* owned = FindBy(m_ownedCards, a_name, &OwnedCard::name);
    return owned ? owned->level : 0;
}

void CardManager::FixedManage()
{
    if (m_ownedCardsUpdated)
        RefreshCardPool();
}

void CardManager::ClearOwnedCards()
{
    m_ownedCards.clear();
    m_ownedCardsUpdated = true;
}

void CardManager::MarkCardAsOwned(const std::string& a_name, uint8_t a_level)
{
    m_ownedCardsUpdated = true;
    if (!IsCardOwned(a_name))
        m_ownedCards.push_back({a_name, a_level});
}

void CardManager::UpgradeOwnedCard(const std::string& a_name)
{
    // A card that is not owned is left alone. The pool holds names and no levels, so it needs no
    // refresh here.
    if (OwnedCard* owned = FindBy(m_ownedCards, a_name, &OwnedCard::name))
        owned->level = SaturatingAdd(owned->level, 1);
}

void CardManager::SetCardPieces(const std::vector<CardPieceCount>& a_pieces)
{
    // The new counts replace the old ones entirely: a card left out falls back to 0, and of two
    // entries for one card the last counts.
    m_cardPieces.clear();
    for (const auto& [card, count] : a_pieces)
        m_cardPieces[card] = count;
}

void CardManager::ModifyCardPieces(const std::string& a_name, int64_t a_delta)
{
    // A card without an entry starts from 0, and a negative delta takes pieces away.
    if (!a_name.empty())
        m_cardPieces[a_name] = SaturatingAdd(GetCardPieces(a_name), a_delta);
}

int32_t CardManager::GetCardPieces(const std::string& a_name) const
{
    // Looks up with find, since operator[] would add an entry for each card merely asked about.
    const auto found = m_cardPieces.find(a_name);
    return found == m_cardPieces.end() ? 0 : found->second;
}

void CardManager::RefreshCardPool()
{
    // At level 0 the old pool stays and so does the flag, so a later FixedManage tries again.
    const uint32_t level = Self().level;
    if (level == 0)
        return;
    m_cardPool.clear();
    for (const OwnedCard& owned : m_ownedCards)
        AddToPool(owned.name);
    // Level 3 takes the first three entries of the level data, so the unlocks of the level just
    // reached are included.
    for (const LevelData& reached : GameUtility::ExpData() | std::views::take(level))
        for (const std::string& name : reached.unlockedCards)
            AddToPool(name);
    m_ownedCardsUpdated = false;
}

void CardManager::AddToPool(const std::string& a_name)
{
    // A card that is both owned and unlocked enters the pool once.
    AddUnique(m_cardPool, a_name);
    // A name without a definition counts with the placeholder's rarity.
    m_cardPoolRarities.insert(GetCardByName(a_name)->rarity);
}

void CardManager::SetIngameBoosters(const std::vector<IngameBoosterRecord>& a_boosters)
{
    for (const IngameBoosterRecord& record : a_boosters) {
        // A known booster is updated in place, so pointers to it stay current. Boosters missing
        // from the new records are kept.
        auto booster = GetIngameBoosterData(record.name);
        if (!booster)
            booster = m_ingameBoosterRepo.emplace_back(std::make_shared<IngameBoosterData>());
        booster->SetStaticData(record);
    }
}

std::shared_ptr<IngameBoosterData> CardManager::GetIngameBoosterData(const std::string& a_id) const
{
    return FindShared(m_ingameBoosterRepo, a_id, &IngameBoosterData::id);
}

std::shared_ptr<const ArchetypeData> CardManager::GetArchetypeData(EArchetype a_archetype) const
{
    return EntryOf(m_archetypeData, a_archetype);
}

std::shared_ptr<const RarityData> CardManager::GetRarityData(ERarity a_rarity) const
{
    return EntryOf(m_rarityData, a_rarity);
}

std::shared_ptr<const Sprite> CardManager::GetCardIconFromType(EArchetype a_archetype) const
{
    const auto data = GetArchetypeData(a_archetype);
    return data ? data->icon : nullptr;
}

std::shared_ptr<const CharacInfo> CardManager::GetCharacInfo(const std::string& a_key) const
{
    return LoadDataAsset<CharacInfo>(a_key);
}

} // namespace cb
