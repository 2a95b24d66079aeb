// Turns taps, long presses and drags on a card, and on the map while it is selected, into selection and placement.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace cb {

class AnchoredRect;
class Image;

enum class EDraggableCardState { Default, Dragged, Selected, Placed, Confirmed, Inactive };

// One card is selected at a time, over the whole HUD. The card's picture slides sideways to show its state.
class DraggableObject : public Component, public PressHandler, public ClickHandler, public DragHandler {
public:
    // Keeps the selections made during its life silent: they are the code's, not the player's.
    class QuietSelection {
    public:
        explicit QuietSelection(bool a_isQuiet = true)
            : m_previous(std::exchange(s_playSelectionSound, s_playSelectionSound && !a_isQuiet))
        {}
        QuietSelection(const QuietSelection&) = delete;
        ~QuietSelection() { s_playSelectionSound = m_previous; }

    private:
        bool m_previous;
    };

    static void Describe(Type<DraggableObject>& a_type);

    static bool AnyCardSelected() { return s_selectedCard; }
    static void CancelSelectedObject();
    static bool PlaysSelectionSound() { return s_playSelectionSound; }

    bool IsSelected() const { return s_selectedCard == this; }
    void SelectObject();
    void UnselectObject();
    // Unselects the card, puts it back, and tells its owner that it was not placed.
    void CancelObject();

    EDraggableCardState State() const { return m_cardState; }
    void SetState(EDraggableCardState a_state);
    // An inactive card is grey and drawn back, and can still be picked up.
    bool IsCardActive() const { return m_isCardActive; }
    void SetObjectActive(bool a_isActive);
    // Ends the slide at once.
    void ForceObjectPosition();

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent&) override { OnLongPointer(false); }
    void OnPointerClick(const PointerEvent& a_event) override;
    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent& a_event) override;

    Ref<AnchoredRect> rtrsf;     // the slot
    Ref<AnchoredRect> cardRtrsf; // what slides and scales
    Ref<AnchoredRect> glowRtrsf; // sweeps over the card when it is confirmed
    Ref<Image> stateImage;
    Ref<Node> selectionMark;
    float animPositionFactor = 1;
    bool canAnimate = true; // Off while the owner scales the card itself.

    Signal<> OnStateRefreshed;
    Signal<> OnCardSelected;
    Signal<> OnCardUnselected;
    Signal<bool> OnLongPointerClicked;
    // Both give whether the pointer is over the map, and its place on the screen.
    Signal<bool, Vec2> OnCardDrag;
    Signal<bool, Vec2> OnCardPlaced;

private:
    static constexpr double kNever = std::numeric_limits<double>::max();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    // Whether the drag began on the card or on the map.
    void BeginDrag(const PointerEvent& a_event);
    void Drag(const PointerEvent& a_event);
    void EndDrag(const PointerEvent& a_event);
    void OnMapPointerDown(const PointerEvent& a_event);
    void OnMapClick(const PointerEvent& a_event);
    void OnMapDrag(const PointerEvent& a_event);
    void OnMapEndDrag(const PointerEvent& a_event);
    void OnLongPointer(bool a_isHeld);
    void Tap();
    void SlideTo(float a_offset) { m_targetPos = {a_offset * animPositionFactor, 0}; }
    bool IsDraggedBy(const PointerEvent& a_event) const { return m_dragPointerId == a_event.pointerId; }
    bool IsOwnDrag(const PointerEvent& a_event) const { return std::ranges::count(m_ownDrags, a_event.pointerId) > 0; }

    static inline Ref<DraggableObject> s_selectedCard;
    static inline bool s_playSelectionSound = true;

    EDraggableCardState m_cardState = EDraggableCardState::Default;
    Vec2 m_targetPos{0};
    bool m_isCardActive = true;
    double m_stateTimeout = kNever;          // real seconds
    std::optional<double> m_pointerDownTime; // of a press that may become a long one
    bool m_isLongClicked = false;
    bool m_wasDraggedOut = false; // The present drag has been over the map.
    std::optional<int> m_dragPointerId;
    std::vector<int> m_ownDrags; // the pointers whose drags began on the card, and have not ended
};

} // namespace cb
