/*
 * Lets the player change the active hand by exchanging cards between tiles, and shows that hand
 * along with the collection. Tiles and buttons report through events, and an exchange ends in
 * PlaceCard or SwapCardInHand, which both write through WriteSlot. WriteSlot changes the hand in
 * memory at once, marks it as edited and redraws it. The save waits for CheckHandModification,
 * which runs when the panel hides or the player changes hand or mode.
 */
#include "screens/collection/hands/HandEditTabPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/CardManager.h"
#include "screens/collection/cards/CardInfoPopupPanel.h"
#include "screens/collection/hands/CardCollection.h"
#include "screens/collection/hands/HandSelectorButton.h"
#include "screens/collection/hands/UICardHandEdit.h"
#include "screens/shared/NewMarks.h"
#include "screens/shared/TutorialView.h"

namespace cb {

namespace {

constexpr float kFullHandSize = 6;

ModeHands& Hands()
{
    return Core::Instance().cardManager->GetCurrentModeHands();
}

// A hand that names a card which the game does not know must not be saved over.
bool CanLeaveHand()
{
    const bool isValid = Hands().GetActiveHand().IsValid();
    if (!isValid)
        Logger::LogError("Corrupted Hand Detected !");
    return isValid;
}

void DisplayCardInfo(const std::shared_ptr<Card>& a_card)
{
    CardInfoPopupPanel::Open(a_card, Core::Instance().cardManager->GetCardLevel(a_card->name), true,
                             a_card->shopProduct);
}

UICardHandEdit* TileOf(const EventArgs& a_args)
{
    // Null when the event carries no tile, which both handlers accept.
    return dynamic_cast<UICardHandEdit*>(a_args.objArg.Get());
}

} // namespace

void HandEditTabPanel::Describe(Type<HandEditTabPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("collection", &HandEditTabPanel::collection);
    a_type.Field("cardHandTemplate", &HandEditTabPanel::cardHandTemplate);
    a_type.Field("handSelectorButtons", &HandEditTabPanel::handSelectorButtons);
    a_type.Field("modeDropdown", &HandEditTabPanel::modeDropdown);
    a_type.Field("averageCostText", &HandEditTabPanel::averageCostText);
    a_type.Field("replaceCardObj", &HandEditTabPanel::replaceCardObj);
    a_type.Action("OnSelectedHandChange", &HandEditTabPanel::OnSelectedHandChange);
    a_type.Action("OnSelectedModeHandChange", &HandEditTabPanel::OnSelectedModeHandChange);
    a_type.Action("ClosePanel", &HandEditTabPanel::ClosePanel);
}

void HandEditTabPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    HandRequests::RetrieveMissing();
    m_isHandEdited = false;
    // The tiles get their cards here, before the filter is cleared, because filtering reads the
    // card of each tile.
    Refresh();
    OnFilterUpdate(nullptr);
    // Clearing the filter only skips an open bubble to its closing part. This cuts the bubbles
    // off, so that the panel opens without one.
    collection->ResetFilterInfos();
    FillModeDropdown();
    SetActiveScrollBar(!TutorialView::Playing());
}

// The tiles of the collection and of the hand, filled and sorted as the first showing would have them, and the glyphs
// of every text, once both are known. Showing the panel then finds its texts unchanged.
bool HandEditTabPanel::Prepare()
{
    // MakeTiles stands first in the test, so the tiles are made even while the active hand's count
    // is still 0.
    if (!collection->MakeTiles() || Hands().GetActiveHand().CardCount() == 0)
        return false;
    Refresh();
    FillModeDropdown();
    PrepareTexts();
    return true;
}

void HandEditTabPanel::OnHide()
{
    collection->ResetTiles();
    for (UICardHandEdit* tile : m_selectedCards)
        tile->ResetPos();
    DisplayReplaceCardPopOver(-1);
    UnselectCardInList();
    // Edits have to go out now, because OnDisplay clears the flag and they would not be sent after
    // the next showing.
    CheckHandModification();
    UIPanel::OnHide();
}

void HandEditTabPanel::RegisterEvents()
{
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("RefreshHandEditPanel", *this, &HandEditTabPanel::Refresh);
    events.RegisterEvent("Self_ResourcesUpdated", *this, &HandEditTabPanel::Refresh);
    events.RegisterEvent("CloseCardInfo", *this, &HandEditTabPanel::UnselectCardInList);
    events.RegisterEvent("CardClicked", *this, [this](const EventArgs& a_args) { ClickedCard(TileOf(a_args)); });
    events.RegisterEvent("OnCardDragStateChange", *this,
                         [this](const EventArgs& a_args) { OnCardDragStateChange(TileOf(a_args)); });
    events.RegisterEvent("OnSelectedModeHandChange", *this, &HandEditTabPanel::ChangeMode);
    events.RegisterEvent("OnSelectedHandChange", *this,
                         [this](const EventArgs& a_args) { SetActiveHand(a_args.intArg); });
    events.RegisterEvent("OnCardSelection", *this, [this](const EventArgs& a_args) {
        // Without a selected tile the event is ignored.
        if (m_selectedCard)
            DisplayCardInfo(Core::Instance().cardManager->GetCardByName(a_args.strArg));
    });
}

void HandEditTabPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void HandEditTabPanel::Refresh()
{
    collection->Refresh();
    DisplayActiveHand();
}

UICardHandEdit* HandEditTabPanel::GetUICardHandEdit(const std::string& a_fullName) const
{
    return collection->GetTile(a_fullName);
}

UICardHandEdit* HandEditTabPanel::GetSlotTile(int a_slotId) const
{
    // The bound is the number of slots in use, not of tiles made, since SetSlotCount keeps surplus
    // tiles for later. With six tiles made and four slots in use, slot 4 gives null.
    return a_slotId >= 0 && a_slotId < m_activeHandCardCount ? m_selectedCards[a_slotId].Get() : nullptr;
}

std::shared_ptr<Card> HandEditTabPanel::GetCardFromSlotId(int a_slotId) const
{
    const UICardHandEdit* tile = GetSlotTile(a_slotId);
    return tile ? tile->cardData : nullptr;
}

// With one tile in the hand and one outside, the outside card goes into the slot, whichever was
// given first. Two slots of the hand trade their cards. Two tiles outside the hand, or a slot and
// itself, change nothing.
void HandEditTabPanel::SwapCard(UICardHandEdit& a_cardFrom, UICardHandEdit& a_cardTo)
{
    if (a_cardFrom.isInHand != a_cardTo.isInHand) {
        const UICardHandEdit& slot = a_cardFrom.isInHand ? a_cardFrom : a_cardTo;
        const UICardHandEdit& newcomer = a_cardFrom.isInHand ? a_cardTo : a_cardFrom;
        PlaceCard(newcomer.cardData, slot.slotId);
    } else if (a_cardFrom.isInHand && &a_cardFrom != &a_cardTo) {
        SwapCardInHand(a_cardFrom.slotId, a_cardTo.slotId);
        PlayUiSound("CardUp");
        if (a_cardFrom.newItemObj->IsActive())
            RemoveNew(a_cardFrom);
    }
}

void HandEditTabPanel::RemoveNew(UICardHandEdit& a_card)
{
    // An empty slot has no card to mark as seen, but its badge is still turned off.
    if (a_card.cardData)
        MarkAsSeen(Core::Instance().tempStorage->newCardsUnlocked, a_card.cardData->name);
    a_card.newItemObj->SetActive(false);
}

void HandEditTabPanel::OnFilterUpdate(CardFilterToggle* a_toggle)
{
    collection->OnFilterUpdate(a_toggle);
}

void HandEditTabPanel::SetActiveScrollBar(bool a_value)
{
    collection->scrollRect->SetEnabled(a_value);
}

// The widget's callback only fires an event of the same name, which comes back to SetActiveHand.
// Other code that fires the event takes the same path.
void HandEditTabPanel::OnSelectedHandChange(int a_handIndex)
{
    Core::Instance().eventManager->FireEvent("OnSelectedHandChange", {.intArg = a_handIndex});
}

void HandEditTabPanel::OnSelectedModeHandChange(int a_optionIndex)
{
    Core::Instance().eventManager->FireEvent("OnSelectedModeHandChange", {.strArg = m_modeOptions.at(a_optionIndex)});
}

void HandEditTabPanel::ClickedCard(UICardHandEdit* a_tile)
{
    // Every click uses up the selection. A first click on a card selects it and opens its info.
    // The next click trades it with the clicked slot, or merely drops the selection when the
    // clicked tile is outside the hand.
    UICardHandEdit* selected = std::exchange(m_selectedCard, nullptr);
    if (!a_tile)
        return;
    if (!selected && a_tile->cardData) {
        m_selectedCard = a_tile;
        DisplayCardInfo(a_tile->cardData);
        RemoveNew(*a_tile);
    } else if (selected && a_tile->isInHand) {
        SwapCard(*selected, *a_tile);
    }
}

void HandEditTabPanel::OnCardDragStateChange(UICardHandEdit* a_tile)
{
    if (!a_tile || a_tile->isInHand)
        return DisplayReplaceCardPopOver(-1);
    // Marks the slot whose card this one would push out. When there is none, the -1 hides the
    // marker.
    DisplayReplaceCardPopOver(IsCardCategoryInHand(*a_tile->cardData));
    RemoveNew(*a_tile);
}

void HandEditTabPanel::DisplayReplaceCardPopOver(int a_slotId)
{
    const UICardHandEdit* slot = GetSlotTile(a_slotId);
    replaceCardObj->SetActive(slot != nullptr);
    if (slot)
        replaceCardObj->SetWorldPosition(slot->GetNode().WorldPosition());
}

// Gives a slot rather than a yes or no: the first one whose card has the same category, or -1.
// Empty slots are skipped.
int HandEditTabPanel::IsCardCategoryInHand(const Card& a_card)
{
    const std::vector<Hand::Slot>& slots = Hands().GetActiveHand().Slots();
    const auto found = std::ranges::find_if(
        slots, [&](const Hand::Slot& a_slot) { return a_slot.card && a_slot.card->category == a_card.category; });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

// The card that the newcomer rules out leaves the hand, and the slot's former card takes the place that this frees.
void HandEditTabPanel::PlaceCard(std::shared_ptr<Card> a_card, int a_slotId)
{
    if (!a_card || !a_card->Owned())
        return;
    const int rivalSlot = IsCardCategoryInHand(*a_card);
    // Suppose a newcomer for slot 1 shares its category with the card in slot 4. The swap puts
    // that rival in slot 1 and slot 1's former card in slot 4, and the write below then replaces
    // the rival.
    if (rivalSlot != -1 && rivalSlot != a_slotId)
        SwapCardInHand(a_slotId, rivalSlot);
    WriteSlot(a_slotId, std::move(a_card));
    PlayUiSound(rivalSlot == -1 ? "CardUp" : "CardUpError");
}

void HandEditTabPanel::SwapCardInHand(int a_firstSlot, int a_secondSlot)
{
    const Hand& hand = Hands().GetActiveHand();
    // The first card is held here because the next line overwrites its slot. Each write redraws
    // the hand, so for a moment both slots show the second card.
    std::shared_ptr<Card> first = hand.GetCardInSlot(a_firstSlot);
    WriteSlot(a_firstSlot, hand.GetCardInSlot(a_secondSlot));
    WriteSlot(a_secondSlot, std::move(first));
}

void HandEditTabPanel::WriteSlot(int a_slotId, std::shared_ptr<Card> a_card)
{
    Hands().GetActiveHand().SetCardInSlot(a_slotId, std::move(a_card));
    m_isHandEdited = true;
    DisplayActiveHand();

    Node& slot = Require(GetSlotTile(a_slotId)).GetNode();
    // PlaceCard can write the same slot twice in a row. Finishing the running punch first lets the
    // next one start from the slot's resting scale instead of a half-punched one.
    CompleteTweens(slot);
    PunchScale(slot, Vec2(0.08f), 0.3f, 6, 0.5f);
}

void HandEditTabPanel::SetActiveHand(int a_handIndex)
{
    if (!CanLeaveHand() || a_handIndex == Hands().activeHandIndex)
        return;
    // The save comes before the index changes, as it is given the hands as a whole and their
    // active one must still be the edited hand.
    CheckHandModification();
    Hands().SetActiveHand(static_cast<uint8_t>(a_handIndex));
    m_requests.SaveActiveHandIndex(Hands());
    DisplayActiveHand();
}

// Every mode plays the same hands, so there is no choice to record.
void HandEditTabPanel::ChangeMode()
{
    if (!CanLeaveHand())
        return;
    CheckHandModification();
    DisplayActiveHand();
}

void HandEditTabPanel::CheckHandModification()
{
    // Reading and clearing the flag in one step requests a save once per round of edits, and none
    // for a hand that was only looked at.
    if (std::exchange(m_isHandEdited, false))
        m_requests.SaveActiveHand(Hands());
}

void HandEditTabPanel::FillModeDropdown()
{
    // Kept as a member because the dropdown reports only an index, which OnSelectedModeHandChange
    // turns back into a name.
    m_modeOptions = Core::Instance().cardManager->GetModeList();
    modeDropdown->SetOptions(m_modeOptions);
    const auto active = std::ranges::find(m_modeOptions, CardManager::kActiveModeName);
    // Set without notifying, so that filling the list does not count as a choice of mode by the
    // player.
    modeDropdown->SetValue(static_cast<int>(active - m_modeOptions.begin()), ENotify::No);
}

void HandEditTabPanel::DisplayActiveHand()
{
    const Hand& hand = Hands().GetActiveHand();
    UpdateSelectedHandButton(Hands().activeHandIndex);
    // The slots are counted before they are filled, because DisplayCardInSlot requires a tile
    // within the count.
    SetSlotCount(hand.CardCount());
    int totalCost = 0;
    for (int slotId = 0; slotId < hand.CardCount(); ++slotId) {
        const std::shared_ptr<Card> card = hand.GetCardInSlot(slotId);
        DisplayCardInSlot(card, slotId);
        totalCost += card ? card->incomeCost : 0;
    }
    // An empty slot adds no cost but the divisor stays six: costs of 2, 3, 4, 5 and 4 with one
    // empty slot give 18 / 6 = 3.
    averageCostText->SetKey("KEY_CARD_INCOME_COST_AVG", {FormatValue(static_cast<float>(totalCost) / kFullHandSize)});
    collection->MarkHand(hand);
}

// Slot 0 is at the bottom, as it is in a match.
void HandEditTabPanel::SetSlotCount(int a_count)
{
    // Tiles are added and never removed here, so a tile's slotId stays equal to its index in the
    // list.
    while (std::ssize(m_selectedCards) < a_count) {
        UICardHandEdit& tile = Instantiate(*cardHandTemplate, cardHandTemplate->GetNode().Parent());
        tile.slotId = static_cast<int>(m_selectedCards.size());
        tile.GetNode().SetName(Format("Slot_{0}", tile.slotId));
        m_selectedCards.emplace_back(&tile);
    }
    m_activeHandCardCount = a_count;
    for (UICardHandEdit* tile : m_selectedCards) {
        tile->SetActive(tile->slotId < a_count);
        // With a count of 0 this skips every tile, which also keeps the division below from
        // dividing by zero.
        if (tile->slotId >= a_count)
            continue;
        // The slots share the height evenly: with four of them a band is 0.25, and slot 2 spans
        // 0.5 to 0.75.
        const float band = 1.0f / static_cast<float>(a_count);
        const float bottom = static_cast<float>(tile->slotId) * band;
        AnchoredRect& rect = AnchoredRect::Of(tile->GetNode());
        rect.SetAnchors({0, bottom}, {1, bottom + band});
        rect.SetOffsets({0, 1}, {0, 1});
    }
}

void HandEditTabPanel::DisplayCardInSlot(std::shared_ptr<Card> a_data, int a_slotId)
{
    Require(GetSlotTile(a_slotId)).ShowCollectionCard(std::move(a_data));
}

void HandEditTabPanel::UpdateSelectedHandButton(int a_handIndex)
{
    // An index that matches no button leaves them all unselected.
    for (int index = 0; index < std::ssize(handSelectorButtons); ++index)
        handSelectorButtons[index]->SetSelected(index == a_handIndex);
}

} // namespace cb
