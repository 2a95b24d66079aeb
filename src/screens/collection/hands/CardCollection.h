// The scrolling list of every card, owned or not, with its filter and its order.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/CardRecords.h"

#include <map>

namespace cb {

class AnchoredRect;
class Card;
class CardFilterToggle;
class Hand;
class Image;
class LocalizedText;
class ScrollHider;
class ScrollView;
class Sprite;
class UICardHandEdit;

class CardCollection : public Component {
public:
    enum class EFilterMode { Cost, Rarity, CardLvl, Archetype };

    static void Describe(Type<CardCollection>& a_type);

    void Refresh();
    // Makes the tiles of the cards that have none, each in its group, without showing anything. False while the
    // cards are not known.
    bool MakeTiles();
    // Shows each card on its tile.
    void FillTiles();
    // Darkens the cards of that hand.
    void MarkHand(const Hand& a_hand);
    // Null for a card that is not listed.
    UICardHandEdit* GetTile(const std::string& a_cardName) const;
    void ResetTiles();

    // Null, or the filter in force, shows every archetype.
    void OnFilterUpdate(CardFilterToggle* a_toggle);
    void ResetFilterInfos();
    void FilterBy(EFilterMode a_mode);
    // Goes on to the next order.
    void ClickFilterBy();

    Ref<ScrollView> scrollRect;
    Ref<ScrollHider> scrollHider;
    Ref<AnchoredRect> cardGroupContainer;
    Ref<Node> ownedCardGroup;
    Ref<Node> notOwnedCardGroup;
    Ref<LocalizedText> ownedTitle;
    Ref<Node> notOwnedTitle;
    Ref<UICardHandEdit> cardTemplate;
    std::map<std::string, Ref<CardFilterToggle>>
        filters; // By archetype. The cards of one that has none are never listed.
    Ref<Image> filterBtnIcon;
    Ref<LocalizedText> filterBtnText;
    // Both by EFilterMode.
    std::vector<std::shared_ptr<const Sprite>> sortIcons;
    std::vector<std::string> sortKeys;
    EFilterMode currentFilterBy = EFilterMode::Cost;

private:
    CardFilterToggle* FilterOf(const Card& a_card) const;
    bool CheckCardArchetypeFilter(const Card& a_card) const;
    void RefreshFilter();
    void RefreshTitles();
    void RefreshShopProductIsUnlocked();

    std::map<std::string, Ref<UICardHandEdit>> m_loadedCard;
    Ref<CardFilterToggle> m_activeArchetypeFilter;
    bool m_isRefreshed = false;
};

} // namespace cb
