/*
 * Lays out and manages a column of card slots, created from one template and reused when the count
 * changes. SetCardCount grows the list and sets the anchors of the visible slots, and has to run
 * before cards are fetched by slot. Cards report their selection back here, which raises or lowers
 * the dead zone.
 */
#include "match/hud/hand/GenericCardHUD.h"

#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "match/hud/Mirroring.h"
#include "match/hud/hand/GameCard.h"

namespace cb {
namespace {

constexpr int kLeastSlots = 6;

} // namespace

void GenericCardHUD::Describe(Type<GenericCardHUD>& a_type)
{
    a_type.Field("rtrsf", &GenericCardHUD::rtrsf);
    a_type.Field("deadZoneImage", &GenericCardHUD::deadZoneImage);
    a_type.Field("objsToMirror", &GenericCardHUD::objsToMirror);
    a_type.Field("cardTemplate", &GenericCardHUD::cardTemplate);
    a_type.Field("cardParent", &GenericCardHUD::cardParent);
}

void GenericCardHUD::SetCardCount(int a_count)
{
    m_activeCardCount = std::max(a_count, 0);
    // The list only grows; surplus cards are hidden below and shown again when the count rises.
    while (std::ssize(cardList) < m_activeCardCount) {
        GenericCard& card = Instantiate(*cardTemplate, cardParent);
        card.GetNode().SetName(cardTemplate->GetNode().Name() + "_" + std::to_string(cardList.size()));
        cardList.emplace_back(&card);
    }
    // Slots are sized for at least six cards: four cards take a sixth of the height each and leave
    // the top third free, while eight take an eighth each.
    const float interval = 1.0f / static_cast<float>(std::max(m_activeCardCount, kLeastSlots));
    for (int index = 0; index < std::ssize(cardList); ++index) {
        if (index < m_activeCardCount)
            PlaceCard(*cardList[index], index, interval);
        cardList[index]->SetActive(index < m_activeCardCount);
    }
    cardTemplate->SetActive(false);
}

void GenericCardHUD::PlaceCard(GenericCard& a_card, int a_index, float a_interval) const
{
    AnchoredRect& slot = *a_card.draggableObject->rtrsf;
    const float bottom = static_cast<float>(a_index) * a_interval;
    // With six slots, index 2 spans from 1/3 to 1/2 of the column's height.
    slot.SetAnchors({0, bottom}, {1, bottom + a_interval});
    slot.SetOffsets({SlotOverhang().x, 0}, {SlotOverhang().y, 0});
}

void GenericCardHUD::ManageCards()
{
    for (int index = 0; index < m_activeCardCount; ++index)
        cardList[index]->Manage();
}

void GenericCardHUD::MirrorObjects(bool a_isMirrored)
{
    MirrorNodes(objsToMirror, a_isMirrored);
    cardTemplate->MirrorObjects(a_isMirrored);
    for (const Ref<GenericCard>& card : cardList)
        card->MirrorObjects(a_isMirrored);
}

void GenericCardHUD::ForceObjectsPosition()
{
    for (const Ref<GenericCard>& card : cardList)
        card->draggableObject->ForceObjectPosition();
}

void GenericCardHUD::CardSelected()
{
    deadZoneImage->SetActive(true);
}

void GenericCardHUD::CardUnselected()
{
    // When the selection has passed to another card of the hand, its dead zone must stay.
    if (!GameCard::AnyCardSelected())
        deadZoneImage->SetActive(false);
}

void GenericCardHUD::UnselectAllCards()
{
    for (const Ref<GenericCard>& card : cardList) {
        // The selected one also goes back to its place, and drops its preview.
        if (card->draggableObject->IsSelected())
            card->draggableObject->CancelObject();
        else
            card->UnselectCard();
    }
}

// Relies on the anchors set by PlaceCard: index 2 of six slots gives 5/12.
float SlotMiddle(const GenericCard& a_card)
{
    const AnchoredRect& slot = *a_card.draggableObject->rtrsf;
    return (slot.AnchorMin().y + slot.AnchorMax().y) / 2;
}

} // namespace cb
