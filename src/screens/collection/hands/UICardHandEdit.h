// A card of the collection or a slot of the hand: it turns touches into taps, scrolls and drags, and takes drops.
#pragma once

#include "engine/ui/PointerEvent.h"
#include "match/hud/cardview/CardDisplayer.h"

namespace cb {

class PieceGauge;
class ScrollView;

class UICardHandEdit : public CardDisplayer, public PressHandler, public DragHandler, public DropHandler {
public:
    static void Describe(Type<UICardHandEdit>& a_type);

    void SetCardInfos(std::shared_ptr<Card> a_card, uint8_t a_level, ECardDisplayPreset a_preset) override;
    void SetDisplayMode(EDisplayMode a_mode) override;
    // At the level that the player owns it, and without one when it is not owned.
    void ShowCollectionCard(std::shared_ptr<Card> a_card);
    static uint8_t ShownLevel(const Card& a_card);
    bool ShowsOwnedCard() const;

    void CardClicked();
    // Puts a lifted card back on the tile.
    void ResetPos();

    void OnPointerUp(const PointerEvent& a_event) override;
    void OnGrab(const PointerEvent& a_event) override;
    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnDrop(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent& a_event) override;

    // At most one card is lifted at a time.
    static inline Ref<UICardHandEdit> currentDraggedCard;

    int slotId = -1; // -1 in the collection.
    bool isInHand = false;
    Ref<AnchoredRect> cardObject;
    Ref<Node>
        draggedCardContainer; // Over the screen. It lets pointers through, so that a drop reaches the tile beneath.
    Ref<ScrollView> scrollview;
    Ref<Node> newItemObj;
    Ref<PieceGauge> pieceGauge;
    // All three are optional.
    Ref<LocalizedText> categoryText;
    Ref<Node> inHandMark;
    Ref<Node> lockedMark;
    float scaleDragCardIsInHand = 1.55f;
    float scaleDragCardIsInSlot = 0.65f;

protected:
    void OnDisable() override;

private:
    void Lift();

    bool m_isDragged = false;
    bool m_isScrolling = false;
};

} // namespace cb
