// The tab on which the player fills hands from the collection. An edited hand is saved when it is left.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/CollectionViews.h"
#include "screens/collection/hands/HandRequests.h"

namespace cb {

class AnchoredRect;
class CardCollection;
class CardFilterToggle;
class Dropdown;
class HandSelectorButton;
class LocalizedText;
class UICardHandEdit;
struct EventArgs;

class HandEditTabPanel : public UIPanel, public HandEditView {
public:
    static void Describe(Type<HandEditTabPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;
    bool Prepare() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void Refresh() override;
    void ClosePanel() { HideSelf(); }

    // A card's tile in the collection, a slot's tile and a slot's card; each is null when there is none.
    UICardHandEdit* GetUICardHandEdit(const std::string& a_fullName) const;
    UICardHandEdit* GetSlotTile(int a_slotId) const;
    std::shared_ptr<Card> GetCardFromSlotId(int a_slotId) const;

    // What dropping one tile on another does.
    void SwapCard(UICardHandEdit& a_cardFrom, UICardHandEdit& a_cardTo);
    void RemoveNew(UICardHandEdit& a_card);
    void UnselectCardInList() { m_selectedCard.Reset(); }
    void OnFilterUpdate(CardFilterToggle* a_toggle);
    void SetActiveScrollBar(bool a_value);
    void OnSelectedHandChange(int a_handIndex);
    void OnSelectedModeHandChange(int a_optionIndex);

    Ref<CardCollection> collection;
    Ref<UICardHandEdit> cardHandTemplate;
    std::vector<Ref<HandSelectorButton>> handSelectorButtons; // By hand.
    Ref<Dropdown> modeDropdown;                               // Shows the names of the modes as they come.
    Ref<LocalizedText> averageCostText;
    // Points at the slot whose card a dragged one would push out of the hand.
    Ref<Node> replaceCardObj;

private:
    void ClickedCard(UICardHandEdit* a_tile);
    void OnCardDragStateChange(UICardHandEdit* a_tile);
    void DisplayReplaceCardPopOver(int a_slotId);

    // The slot that holds a card of the same category, or -1. A hand holds one of each at most.
    static int IsCardCategoryInHand(const Card& a_card);
    void PlaceCard(std::shared_ptr<Card> a_card, int a_slotId);
    void SwapCardInHand(int a_firstSlot, int a_secondSlot);
    void WriteSlot(int a_slotId, std::shared_ptr<Card> a_card);

    void SetActiveHand(int a_handIndex);
    void ChangeMode();
    void CheckHandModification();

    void FillModeDropdown();
    void DisplayActiveHand();
    void SetSlotCount(int a_count);
    void DisplayCardInSlot(std::shared_ptr<Card> a_data, int a_slotId);
    void UpdateSelectedHandButton(int a_handIndex);

    std::vector<std::string> m_modeOptions;
    std::vector<Ref<UICardHandEdit>> m_selectedCards; // By slot. Those beyond the hand are hidden.
    int m_activeHandCardCount = 0;
    Ref<UICardHandEdit> m_selectedCard; // By a tap.
    bool m_isHandEdited = false;
    HandRequests m_requests;
};

} // namespace cb
