/*
 * Turns the pointer events on a tile into a tap, a scroll of the list or a drag of the card.
 * OnBeginDrag chooses between the last two, and m_isScrolling or m_isDragged holds that choice for
 * the events that follow. A lifted card moves to draggedCardContainer while its tile stays behind,
 * and the tile that receives the drop passes both tiles to the panel's SwapCard. Taps and lifts
 * are announced as events that carry the tile, or null for none.
 */
#include "screens/collection/hands/UICardHandEdit.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/Tween.h"
#include "engine/base/Lists.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/shop/ShopProduct.h"
#include "screens/collection/cards/CardNames.h"
#include "screens/collection/cards/PieceGauge.h"
#include "screens/collection/hands/HandEditTabPanel.h"
#include "screens/shared/NewMarks.h"

namespace cb {

namespace {

void FireTileEvent(std::string_view a_event, UICardHandEdit* a_tile)
{
    Core::Instance().eventManager->FireEvent(a_event, {.objArg = a_tile});
}

} // namespace

void UICardHandEdit::Describe(Type<UICardHandEdit>& a_type)
{
    a_type.Base<CardDisplayer>();
    a_type.Field("isInHand", &UICardHandEdit::isInHand);
    a_type.Field("cardObject", &UICardHandEdit::cardObject);
    a_type.Field("draggedCardContainer", &UICardHandEdit::draggedCardContainer);
    a_type.Field("scrollview", &UICardHandEdit::scrollview);
    a_type.Field("newItemObj", &UICardHandEdit::newItemObj);
    a_type.Field("pieceGauge", &UICardHandEdit::pieceGauge);
    a_type.Optional("categoryText", &UICardHandEdit::categoryText);
    a_type.Optional("inHandMark", &UICardHandEdit::inHandMark);
    a_type.Optional("lockedMark", &UICardHandEdit::lockedMark);
    a_type.Field("scaleDragCardIsInHand", &UICardHandEdit::scaleDragCardIsInHand);
    a_type.Field("scaleDragCardIsInSlot", &UICardHandEdit::scaleDragCardIsInSlot);
}

void UICardHandEdit::SetCardInfos(std::shared_ptr<Card> a_card, uint8_t a_level, ECardDisplayPreset a_preset)
{
    CardDisplayer::SetCardInfos(std::move(a_card), a_level, a_preset);
    // Without a card, the gauge, the new mark and the category text keep what they last showed.
    if (!cardData)
        return;
    pieceGauge->Show(*cardData, a_level);
    newItemObj->SetActive(Contains(Core::Instance().tempStorage->newCardsUnlocked, cardData->name));
    if (categoryText)
        categoryText->SetKey(CategoryKeyOf(*cardData));
}

void UICardHandEdit::SetDisplayMode(EDisplayMode a_mode)
{
    CardDisplayer::SetDisplayMode(a_mode);
    // Each mark belongs to one mode, so any other mode turns both off.
    if (inHandMark)
        inHandMark->SetActive(a_mode == EDisplayMode::blackened);
    if (lockedMark)
        lockedMark->SetActive(a_mode == EDisplayMode::Locked);
}

void UICardHandEdit::ShowCollectionCard(std::shared_ptr<Card> a_card)
{
    // The level is read first because the move on the next line gives a_card away.
    const uint8_t level = a_card ? ShownLevel(*a_card) : kNoLevel;
    SetCardInfos(std::move(a_card), level, ECardDisplayPreset::Collection);
}

uint8_t UICardHandEdit::ShownLevel(const Card& a_card)
{
    return a_card.Owned() ? Core::Instance().cardManager->GetCardLevel(a_card.name) : kNoLevel;
}

bool UICardHandEdit::ShowsOwnedCard() const
{
    return cardData && cardData->Owned();
}

void UICardHandEdit::CardClicked()
{
    if (m_isDragged || m_isScrolling || !cardData)
        return;
    if (newItemObj->IsActive() && cardData->shopProduct) {
        MarkAsSeen(Core::Instance().tempStorage->newShopProductsUnlocked, cardData->shopProduct->apiProduct.guid);
        newItemObj->SetActive(false);
    }
    PlayUiSound("NormalClick");
    FireTileEvent("CardClicked", this);
}

void UICardHandEdit::ResetPos()
{
    // Clearing the flag while testing it makes a second call harmless. That happens after a drop
    // from the collection, where both OnDrop and OnEndDrag put the card back.
    if (!std::exchange(m_isDragged, false))
        return;
    Node& card = cardObject->GetNode();
    // The scaling begun by Lift may still be running, and would override the scale set below.
    KillTweens(card);
    card.SetParent(GetNode());
    card.SetUniformScale(1);
    cardObject->SetPosition(Vec2(0));
}

void UICardHandEdit::OnPointerUp(const PointerEvent& a_event)
{
    // A card that was put back in the middle of its drag is not tapped either.
    if (!a_event.isDragging)
        CardClicked();
}

void UICardHandEdit::OnGrab(const PointerEvent& a_event)
{
    scrollview->OnGrab(a_event);
}

void UICardHandEdit::OnBeginDrag(const PointerEvent& a_event)
{
    // Since the press: the last frame of a slow drag may be a single pixel in any direction.
    const Vec2 travel = glm::abs(a_event.position - a_event.pressPosition);
    // Sideways travel must exceed half the vertical travel: 10 across and 15 down lifts the card
    // (10 > 7.5), while 10 across and 25 down scrolls (10 < 12.5). A slot of the hand skips this
    // test and lifts in any direction.
    const bool isSideways = travel.x > travel.y * 0.5f;
    if (ShowsOwnedCard() && (isInHand || isSideways) && !currentDraggedCard)
        return Lift();

    // Set even when the scroll view is not running, so that CardClicked still refuses the gesture
    // as a tap.
    m_isScrolling = true;
    if (scrollview->IsRunning())
        scrollview->OnBeginDrag(a_event);
}

void UICardHandEdit::OnDrag(const PointerEvent& a_event)
{
    // A card put back in the middle of its drag leaves both flags false, so the rest of the
    // gesture moves nothing.
    if (m_isDragged)
        cardObject->GetNode().SetWorldPosition(a_event.position);
    else if (m_isScrolling)
        scrollview->OnDrag(a_event);
}

void UICardHandEdit::OnDrop(const PointerEvent& a_event)
{
    UICardHandEdit* dragged = a_event.dragged ? a_event.dragged->Get<UICardHandEdit>() : nullptr;
    // The other tile must still have its card lifted, so a scroll that ends here, or a card
    // already put back, swaps nothing. A tile without an owned card takes no drop.
    if (!ShowsOwnedCard() || !dragged || !dragged->m_isDragged)
        return;
    Require(GetNode().GetInParents<HandEditTabPanel>()).SwapCard(*dragged, *this);
    // A slot's card is left for OnEndDrag to put back.
    if (!dragged->isInHand)
        dragged->ResetPos();
}

void UICardHandEdit::OnEndDrag(const PointerEvent& a_event)
{
    // The end is announced only by the tile that is still the current one; if the reference was
    // cleared or passed on earlier, no event is sent. ResetPos stays outside this test because the
    // card may still be off its tile then.
    if (currentDraggedCard == this) {
        currentDraggedCard.Reset();
        FireTileEvent("OnCardDragStateChange", nullptr);
    }
    ResetPos();
    if (std::exchange(m_isScrolling, false))
        scrollview->OnEndDrag(a_event);
}

// A hidden tile never hears of the end of its gesture.
void UICardHandEdit::OnDisable()
{
    // m_isDragged is left as it is, so that a later ResetPos can still bring the card back from
    // the container.
    m_isScrolling = false;
    if (currentDraggedCard == this)
        currentDraggedCard.Reset();
}

void UICardHandEdit::Lift()
{
    constexpr float kScaleSeconds = 0.1f;
    m_isDragged = true;
    cardObject->GetNode().SetParent(*draggedCardContainer, EKeep::World);
    FireTileEvent("CardClicked", nullptr);
    // This one may refresh the screen, which puts back the current dragged card: so that is set after it.
    FireTileEvent("OnCardDragStateChange", this);
    currentDraggedCard = this;
    // With the default values a card from the hand grows to 1.55 and one from the collection
    // shrinks to 0.65. ResetPos sets it back to 1.
    TweenScale(cardObject->GetNode(), isInHand ? scaleDragCardIsInHand : scaleDragCardIsInSlot, kScaleSeconds);
    PlayUiSound("DragCard");
}

} // namespace cb
