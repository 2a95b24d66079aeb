// A column of cards at the side of the screen, filled from the bottom.
#pragma once

#include "match/hud/hand/GenericCard.h"

namespace cb {

class GenericCardHUD : public Component {
public:
    static void Describe(Type<GenericCardHUD>& a_type);

    // Cards beyond the count are hidden, and kept for later.
    void SetCardCount(int a_count);
    int CardCount() const { return m_activeCardCount; }
    // Throws for a slot beyond the column, or a card of another class.
    template <class T>
    T* GetCard(int a_slotID) const
    {
        return &dynamic_cast<T&>(*cardList.at(static_cast<size_t>(a_slotID)));
    }

    void ManageCards();
    void MirrorObjects(bool a_isMirrored);
    void ForceObjectsPosition();
    // The dead zone covers the column while a card is held: letting go over it cancels.
    void CardSelected();
    void CardUnselected();
    void UnselectAllCards();

    Ref<AnchoredRect> rtrsf;
    Ref<Node> deadZoneImage;
    std::vector<Ref<Node>> objsToMirror;
    Ref<GenericCard> cardTemplate;
    Ref<Node> cardParent;
    std::vector<Ref<GenericCard>> cardList;

protected:
    // A slot reaches this far past the edge of the screen, so that no press slips by behind it.
    static constexpr float kOverhang = 300;

    // The left and right offsets of a slot from the column's sides.
    virtual Vec2 SlotOverhang() const = 0;

private:
    void PlaceCard(GenericCard& a_card, int a_index, float a_interval) const;

    int m_activeCardCount = 0;
};

// The height in its column of the middle of a card, as a fraction.
float SlotMiddle(const GenericCard& a_card);

} // namespace cb
