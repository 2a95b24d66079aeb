/*
 * Builds one tile per listed card, keyed by card name, and keeps the tiles for reuse while
 * ownership, filter and order change around them. Refresh runs the whole path: make the tiles,
 * fill them with their cards, hide those that the filter rules out, then sort. The filter and the
 * sort read the card from the tile itself, so the tiles have to be filled before either runs. A
 * change of filter or order works on the existing tiles without making new ones.
 */
#include "screens/collection/hands/CardCollection.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "core/widgets/ScrollHider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/collection/hands/CardFilterToggle.h"
#include "screens/collection/hands/UICardHandEdit.h"

#include <algorithm>

namespace cb {

namespace {

using EFilterMode = CardCollection::EFilterMode;

// Gives the number by which a tile is sorted, lowest first. Enum values count by their underlying
// number.
int SortKey(const Card& a_card, EFilterMode a_mode)
{
    switch (a_mode) {
    case EFilterMode::Cost:
        return a_card.incomeCost;
    case EFilterMode::Rarity:
        return static_cast<int>(a_card.rarity);
    case EFilterMode::CardLvl:
        return UICardHandEdit::ShownLevel(a_card);
    case EFilterMode::Archetype:
        return static_cast<int>(a_card.archetype);
    }
    return 0;
}

} // namespace

void CardCollection::Describe(Type<CardCollection>& a_type)
{
    a_type.Field("scrollRect", &CardCollection::scrollRect);
    a_type.Field("scrollHider", &CardCollection::scrollHider);
    a_type.Field("cardGroupContainer", &CardCollection::cardGroupContainer);
    a_type.Field("ownedCardGroup", &CardCollection::ownedCardGroup);
    a_type.Field("notOwnedCardGroup", &CardCollection::notOwnedCardGroup);
    a_type.Field("ownedTitle", &CardCollection::ownedTitle);
    a_type.Field("notOwnedTitle", &CardCollection::notOwnedTitle);
    a_type.Field("cardTemplate", &CardCollection::cardTemplate);
    a_type.Field("filters", &CardCollection::filters);
    a_type.Field("filterBtnIcon", &CardCollection::filterBtnIcon);
    a_type.Field("filterBtnText", &CardCollection::filterBtnText);
    a_type.Required("sortIcons", &CardCollection::sortIcons);
    a_type.Required("sortKeys", &CardCollection::sortKeys);
    a_type.Action("ClickFilterBy", &CardCollection::ClickFilterBy);
}

bool CardCollection::MakeTiles()
{
    cardTemplate->SetActive(false);
    const std::vector<std::shared_ptr<Card>>& cards = Core::Instance().cardManager->GetCardList();
    for (const std::shared_ptr<Card>& card : cards) {
        if (card->hideInCollection)
            continue;
        Node& group = card->Owned() ? *ownedCardGroup : *notOwnedCardGroup;
        // Indexing adds an empty entry for a name that is new, and the branch below fills it at
        // once.
        Ref<UICardHandEdit>& tile = m_loadedCard[card->name];
        if (!tile) {
            tile = &Instantiate(*cardTemplate, &group);
            tile->GetNode().SetName(card->name);
        } else if (tile->GetNode().Parent() != &group) {
            // A card whose ownership has changed since the last run keeps its tile, which only
            // moves to the other group.
            tile->GetNode().SetParent(group);
        }
    }
    return !cards.empty();
}

void CardCollection::FillTiles()
{
    for (const std::shared_ptr<Card>& card : Core::Instance().cardManager->GetCardList()) {
        if (UICardHandEdit* tile = card->hideInCollection ? nullptr : GetTile(card->name))
            tile->ShowCollectionCard(card);
    }
}

void CardCollection::Refresh()
{
    MakeTiles();
    FillTiles();
    RefreshFilter();
    RefreshShopProductIsUnlocked();
    // Only the first refresh scrolls to the top. Later ones, such as after an update of resources,
    // leave the player's place in the list.
    if (!std::exchange(m_isRefreshed, true))
        scrollRect->ScrollToTop();
}

void CardCollection::MarkHand(const Hand& a_hand)
{
    using enum CardDisplayer::EDisplayMode;
    // Every tile goes back to its plain look first, or cards that have left the hand would stay
    // dark.
    for (const auto& [name, tile] : m_loadedCard)
        tile->SetDisplayMode(tile->ShowsOwnedCard() ? Normal : Locked);
    for (const Hand::Slot& slot : a_hand.Slots()) {
        if (UICardHandEdit* tile = slot.card ? GetTile(slot.card->name) : nullptr)
            tile->SetDisplayMode(blackened);
    }
}

UICardHandEdit* CardCollection::GetTile(const std::string& a_cardName) const
{
    const auto found = m_loadedCard.find(a_cardName);
    return found == m_loadedCard.end() ? nullptr : found->second.Get();
}

void CardCollection::ResetTiles()
{
    for (const auto& [name, tile] : m_loadedCard)
        tile->ResetPos();
}

void CardCollection::OnFilterUpdate(CardFilterToggle* a_toggle)
{
    if (m_activeArchetypeFilter)
        m_activeArchetypeFilter->HideInfo();
    // Choosing the filter in force turns it off: with A active, a click on A gives null and a
    // click on B gives B. The old bubble is closed above, while the pointer still names it.
    m_activeArchetypeFilter = a_toggle == m_activeArchetypeFilter ? nullptr : a_toggle;
    if (m_activeArchetypeFilter)
        m_activeArchetypeFilter->DisplayInfo();
    RefreshFilter();
}

void CardCollection::ResetFilterInfos()
{
    for (const auto& [archetype, toggle] : filters)
        toggle->ResetInfo();
}

void CardCollection::FilterBy(EFilterMode a_mode)
{
    std::vector<UICardHandEdit*> tiles;
    for (const auto& [name, tile] : m_loadedCard)
        tiles.push_back(tile);
    // Equal keys fall back on the lower-case name, so two cards of cost 3 stand in the order of
    // their names whatever their capitals.
    std::ranges::stable_sort(tiles, {}, [a_mode](const UICardHandEdit* a_tile) {
        return std::pair(SortKey(*a_tile->cardData, a_mode), ToLower(a_tile->cardData->name));
    });
    // Moving each tile to the end in turn leaves both groups in sorted order, although all tiles
    // were sorted as one list. Hidden tiles are ordered too.
    for (UICardHandEdit* tile : tiles)
        tile->GetNode().MoveToLast();
    cardGroupContainer->RebuildLayout();
    scrollHider->UpdateArray();
}

void CardCollection::ClickFilterBy()
{
    // The button leaves out the order by archetype, which the filters stand in for.
    const size_t next = (static_cast<size_t>(currentFilterBy) + 1) % static_cast<size_t>(EFilterMode::Archetype);
    // With Archetype as the modulus the steps run Cost 0, Rarity 1, CardLvl 2 and back to 0. Both
    // lists below therefore need an entry for each of these three, as at() throws on a missing
    // one.
    currentFilterBy = static_cast<EFilterMode>(next);
    filterBtnIcon->sprite = sortIcons.at(next);
    filterBtnText->SetKey(sortKeys.at(next));
    FilterBy(currentFilterBy);
}

CardFilterToggle* CardCollection::FilterOf(const Card& a_card) const
{
    const auto found = filters.find(std::string(ArchetypeName(a_card.archetype)));
    return found == filters.end() ? nullptr : found->second.Get();
}

bool CardCollection::CheckCardArchetypeFilter(const Card& a_card) const
{
    const CardFilterToggle* toggle = FilterOf(a_card);
    return toggle && (!m_activeArchetypeFilter || m_activeArchetypeFilter == toggle);
}

void CardCollection::RefreshFilter()
{
    // A card that is being dragged goes back first, since the steps below may hide its tile or
    // change its place.
    if (UICardHandEdit::currentDraggedCard)
        UICardHandEdit::currentDraggedCard->ResetPos();
    for (const auto& [archetype, toggle] : filters)
        toggle->UpdateVisual(!m_activeArchetypeFilter || m_activeArchetypeFilter.Get() == toggle.Get());
    for (const auto& [name, tile] : m_loadedCard)
        tile->SetActive(CheckCardArchetypeFilter(*tile->cardData));
    RefreshTitles();
    FilterBy(currentFilterBy);
}

void CardCollection::RefreshTitles()
{
    // The counts rest on which tiles RefreshFilter has just made active. With ten active tiles of
    // which seven are owned, the title gets 7 and 10, and the heading for the other three is shown
    // because 7 < 10.
    int shown = 0;
    int owned = 0;
    for (const auto& [name, tile] : m_loadedCard) {
        shown += tile->GetNode().IsActive();
        owned += tile->GetNode().IsActive() && tile->ShowsOwnedCard();
    }
    ownedTitle->SetKey("KEY_HAND_OWNED", {std::to_string(owned), std::to_string(shown)});
    notOwnedTitle->SetActive(owned < shown);
}

void CardCollection::RefreshShopProductIsUnlocked()
{
    const Core& core = Core::Instance();
    for (const std::string& guid : core.tempStorage->newShopProductsUnlocked) {
        const auto product = core.shopManager->GetShopProduct(guid);
        const RewardContent* content = product ? product->SoleContent("card") : nullptr;
        // A product that is not found, has no such content or names a card without a tile is
        // passed over. Marks are only turned on here; the hand panel's RemoveNew turns them off.
        if (UICardHandEdit* tile = content ? GetTile(content->data) : nullptr)
            tile->newItemObj->SetActive(true);
    }
}

} // namespace cb
