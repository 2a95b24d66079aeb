/*
 * Turns taps, drags and long presses on a hand card into selection, movement and placement. Events
 * reach it in two ways: straight from the card, and through the input hub for touches on the map.
 * Both end in BeginDrag, Drag and EndDrag, which follow one pointer at a time. All cards share
 * s_selectedCard, so at most one is selected. SetState picks the offset the card slides to, Update
 * eases it there, and FixedUpdate ends the timed Confirmed state. Listeners learn of it through
 * the signals.
 */
#include "match/hud/hand/DraggableObject.h"

#include "core/Core.h"
#include "core/input/InputManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "match/players/PlayerManager.h"
#include "match/world/camera/CameraManager.h"

namespace cb {
namespace {

using enum EDraggableCardState;

// Where a card that is not active rests, against 0 for an active one.
constexpr float kCooldownOffset = -15;
constexpr float kSelectedOffset = 25;
constexpr float kFollowSpeed = 10;
constexpr double kLongPressSeconds = 0.75;
constexpr float kConfirmedSeconds = 0.5f;
constexpr Vec2 kConfirmedPunch{1.15f}; // added to the card's scale at the height of the bounce
constexpr float kGlowStart = -250;
constexpr float kGlowEnd = 150;
constexpr float kGlowSeconds = 0.75f;
constexpr Color kInactiveTint{0.5f, 0.5f, 0.5f, 1};

bool IsOverMap(const PointerEvent& a_event)
{
    // The pointer may be over nothing, so hit is tested before its name.
    return a_event.hit && a_event.hit->Name() == "TouchZone";
}

bool IsSpectator()
{
    return Core::Instance().playerManager->isSpectator;
}

void SetCameraDrag(EDragMode a_mode)
{
    // Nothing happens while there is no camera manager.
    if (CameraManager* camera = CameraManager::Instance())
        camera->ChangeDragMode(a_mode);
}

InputManager& Hub()
{
    return *Core::Instance().inputManager;
}

} // namespace

void DraggableObject::Describe(Type<DraggableObject>& a_type)
{
    a_type.Field("rtrsf", &DraggableObject::rtrsf);
    a_type.Field("cardRtrsf", &DraggableObject::cardRtrsf);
    a_type.Optional("glowRtrsf", &DraggableObject::glowRtrsf);
    a_type.Optional("stateImage", &DraggableObject::stateImage);
    a_type.Optional("selectionMark", &DraggableObject::selectionMark);
    a_type.Field("animPositionFactor", &DraggableObject::animPositionFactor);
}

void DraggableObject::OnEnable()
{
    // Each enabled card hears these events, so the handlers sort out by pointer and selection
    // whether one concerns them.
    InputManager& input = *Core::Instance().inputManager;
    input.OnPointerDownAction.Connect(*this, &DraggableObject::OnMapPointerDown);
    input.OnPointerClickAction.Connect(*this, &DraggableObject::OnMapClick);
    // A tap that comes soon after another is only reported as a double click.
    input.OnPointerDoubleClickAction.Connect(*this, &DraggableObject::OnMapClick);
    input.OnDragAction.Connect(*this, &DraggableObject::OnMapDrag);
    input.OnEndDragAction.Connect(*this, &DraggableObject::OnMapEndDrag);
}

void DraggableObject::OnDisable()
{
    if (InputManager* input = Core::Instance().inputManager) {
        input->OnPointerDownAction.Disconnect(*this);
        input->OnPointerClickAction.Disconnect(*this);
        input->OnPointerDoubleClickAction.Disconnect(*this);
        input->OnDragAction.Disconnect(*this);
        input->OnEndDragAction.Disconnect(*this);
    }
    // A hidden card does not hear its pointer let go, so the camera and the hub are told that its drags are over.
    OnLongPointer(false);
    // The list is emptied before the hub is told, so no drag is reported as ended twice.
    for (const int pointerId : std::exchange(m_ownDrags, {}))
        Hub().OnEndDrag({.pointerId = pointerId});
    // A drag in progress may have left the camera in another mode.
    if (std::exchange(m_dragPointerId, std::nullopt))
        SetCameraDrag(EDragMode::SimpleDrag);
}

void DraggableObject::Update()
{
    // At 60 frames a second the step is about 0.17 of the remaining way. A frame longer than 0.1 s
    // is held to 1, so the card lands on its target and does not overshoot.
    const float step = Clamp01(Time::Delta(ETimeBase::Real) * kFollowSpeed);
    const Vec2 position = cardRtrsf->Position();
    if (glm::length(m_targetPos - position) > 0.01f)
        cardRtrsf->SetPosition(Lerp(position, m_targetPos, step));
    Node& card = cardRtrsf->GetNode();
    // Brings the scale back to 1 when no tween owns it, and snaps once it is within 0.01, as
    // easing alone would keep approaching without arriving.
    if (canAnimate && card.Scale() != Vec2(1) && !IsTweening(card))
        card.SetScale(glm::length(card.Scale() - 1.0f) > 0.01f ? Lerp(card.Scale(), Vec2(1), step) : Vec2(1));
    if (selectionMark)
        selectionMark->SetActive(IsSelected());

    // OnLongPointer clears m_pointerDownTime, so a press is reported as long once.
    if (m_pointerDownTime && m_cardState == Default && Time::RealSeconds() - *m_pointerDownTime > kLongPressSeconds)
        OnLongPointer(true);
}

void DraggableObject::FixedUpdate()
{
    // Reached half a second after a card was confirmed. SetState puts the timeout back to kNever,
    // so this does not repeat.
    if (m_stateTimeout < Time::RealSeconds())
        SetState(IsSelected() ? Selected : Default);
}

void DraggableObject::CancelSelectedObject()
{
    if (s_selectedCard)
        s_selectedCard->CancelObject();
}

void DraggableObject::SelectObject()
{
    // A card displaced here just drops to Default, without OnCardUnselected. Tap and BeginDrag
    // cancel the selected card beforehand, and that does emit it.
    if (s_selectedCard && !IsSelected())
        s_selectedCard->SetState(Default);
    // Set before the signal, so listeners already find this card selected.
    s_selectedCard = this;
    SetState(Selected);
    OnCardSelected.Emit();
}

void DraggableObject::UnselectObject()
{
    if (IsSelected())
        s_selectedCard.Reset();
    // Emitted even if this card did not hold the selection, so a listener cannot take it to mean
    // that nothing is selected now.
    OnCardUnselected.Emit();
}

void DraggableObject::CancelObject()
{
    UnselectObject();
    SetState(Default);
    // A cancelled card reports itself as not placed; the position has no meaning then.
    OnCardPlaced.Emit(false, Vec2(0));
}

void DraggableObject::SetState(EDraggableCardState a_state)
{
    m_cardState = a_state;
    // Inactive is just recorded: the offset and a pending timeout stay as they were.
    if (a_state == Inactive)
        return;
    // Default rests at 0 or -15, while Selected, Placed and Confirmed share 25. Dragged is left
    // out because Drag chooses the offset at each move.
    if (a_state == Default)
        SlideTo(m_isCardActive ? 0 : kCooldownOffset);
    else if (a_state != Dragged)
        SlideTo(kSelectedOffset);

    m_stateTimeout = kNever;
    if (a_state != Confirmed)
        return;
    m_stateTimeout = Time::RealSeconds() + kConfirmedSeconds;
    // The bounce is added to the current scale, so running tweens are finished and the scale is
    // put back to 1 first.
    CompleteTweens(cardRtrsf->GetNode());
    cardRtrsf->GetNode().SetUniformScale(1);
    PunchScale(cardRtrsf->GetNode(), kConfirmedPunch, kConfirmedSeconds, 4, 1);
    if (glowRtrsf) {
        KillTweens(*glowRtrsf);
        // Each confirmation starts the sweep again from its beginning, even if the last one was
        // still under way.
        glowRtrsf->SetX(kGlowStart);
        TweenField(*glowRtrsf, "x", kGlowEnd, kGlowSeconds);
    }
}

void DraggableObject::SetObjectActive(bool a_isActive)
{
    m_isCardActive = a_isActive;
    if (stateImage)
        stateImage->color = a_isActive ? kWhite : kInactiveTint;
    // The resting offset depends on m_isCardActive, so Default is entered again to apply it. A
    // card in another state keeps its place.
    if (m_cardState == Default)
        SetState(Default);
    OnStateRefreshed.Emit();
}

void DraggableObject::ForceObjectPosition()
{
    // Skips the easing in Update and puts the card on its target at once.
    cardRtrsf->SetPosition(m_targetPos);
    cardRtrsf->GetNode().SetUniformScale(1);
}

void DraggableObject::OnLongPointer(bool a_isHeld)
{
    m_pointerDownTime.reset();
    // Signals a change only. Many handlers pass false as a precaution, and listeners hear nothing
    // unless a long press was on.
    if (std::exchange(m_isLongClicked, a_isHeld) != a_isHeld)
        OnLongPointerClicked.Emit(a_isHeld);
}

void DraggableObject::OnPointerDown(const PointerEvent& a_event)
{
    // A pointer that goes down cannot still be dragging, so a leftover id is dropped; BeginDrag
    // would otherwise refuse the new drag.
    if (IsDraggedBy(a_event))
        m_dragPointerId.reset();
    if (m_cardState == Default && !m_isLongClicked)
        m_pointerDownTime = Time::RealSeconds();
}

void DraggableObject::OnPointerClick(const PointerEvent& a_event)
{
    OnLongPointer(false);
    if (!a_event.isDragging && !IsSpectator())
        Tap();
}

void DraggableObject::Tap()
{
    // Remembered before the cancel below clears the selection. It makes a second tap deselect the
    // card instead of selecting it again.
    const bool wasSelected = IsSelected();
    if (wasSelected && (m_cardState == Dragged || m_cardState == Placed))
        return;
    CancelSelectedObject();
    if (!wasSelected)
        SelectObject();
    SetCameraDrag(EDragMode::SimpleDrag);
}

// The card's own drags go on to the hub, which shows them to the camera (it scrolls when a card is held near the edge
// of the map) and to the playing state; the card itself has already taken them when the hub hands them back.
void DraggableObject::OnBeginDrag(const PointerEvent& a_event)
{
    // Noted before the hub hears of the drag, so that the events it hands back are recognised as
    // this card's own.
    m_ownDrags.push_back(a_event.pointerId);
    BeginDrag(a_event);
    Hub().OnBeginDrag(a_event);
}

void DraggableObject::OnDrag(const PointerEvent& a_event)
{
    Drag(a_event);
    Hub().OnDrag(a_event);
}

void DraggableObject::OnEndDrag(const PointerEvent& a_event)
{
    // The pointer stays in m_ownDrags until the end. If it were erased first, the hub's echo would
    // reach OnMapEndDrag as a foreign drag and be handled twice.
    Hub().OnEndDrag(a_event);
    EndDrag(a_event);
    std::erase(m_ownDrags, a_event.pointerId);
}

void DraggableObject::OnMapDrag(const PointerEvent& a_event)
{
    if (!IsOwnDrag(a_event))
        Drag(a_event);
}

void DraggableObject::OnMapEndDrag(const PointerEvent& a_event)
{
    if (!IsOwnDrag(a_event))
        EndDrag(a_event);
}

void DraggableObject::BeginDrag(const PointerEvent& a_event)
{
    OnLongPointer(false);
    // A second finger is ignored while the first one drags.
    if (m_dragPointerId || IsSpectator())
        return;
    m_dragPointerId = a_event.pointerId;
    m_wasDraggedOut = false;
    // IsSelected() has to be read here, before the cancel changes it.
    const QuietSelection quiet(IsSelected());
    CancelSelectedObject();
    // The cancel puts the selected card in Default, so a card still Placed here is not the
    // selected one. It keeps its state and is not picked up again.
    if (m_cardState == Placed)
        return;
    SelectObject();
    SetCameraDrag(EDragMode::BorderDrag);
    // Follows SelectObject, which sets Selected and with it the raised offset.
    SetState(Dragged);
}

void DraggableObject::Drag(const PointerEvent& a_event)
{
    OnLongPointer(false);
    if (!IsDraggedBy(a_event))
        return;
    // The card can lose the selection in mid-drag. Its pointer is still followed, but the camera's
    // drag is switched off and no OnCardDrag goes out.
    if (!IsSelected()) {
        SetCameraDrag(EDragMode::None);
    } else if (m_cardState != Placed) {
        const bool isOverMap = IsOverMap(a_event);
        SlideTo(isOverMap ? kSelectedOffset : 0);
        // Stays true for the rest of the drag, even when the pointer comes back off the map.
        m_wasDraggedOut = m_wasDraggedOut || isOverMap;
        OnCardDrag.Emit(isOverMap, a_event.position);
    }
}

void DraggableObject::EndDrag(const PointerEvent& a_event)
{
    OnLongPointer(false);
    if (!IsDraggedBy(a_event))
        return;
    m_dragPointerId.reset();
    SetCameraDrag(EDragMode::SimpleDrag);
    // A card already placed, or no longer selected, is not placed or cancelled a second time.
    if (!IsSelected() || m_cardState == Placed)
        return;
    if (IsOverMap(a_event)) {
        // The state is set before the signal, so a listener that cancels or confirms the card has
        // the last word.
        SetState(Placed);
        OnCardPlaced.Emit(true, a_event.position);
    } else {
        CancelObject();
    }
}

// A card that was selected by a tap follows the next finger put on the map.
void DraggableObject::OnMapPointerDown(const PointerEvent& a_event)
{
    if (IsDraggedBy(a_event))
        m_dragPointerId.reset();
    if (IsSelected() && IsOverMap(a_event)) {
        BeginDrag(a_event);
        // Reports the position of the press itself, without waiting for the finger to move.
        Drag(a_event);
    }
}

void DraggableObject::OnMapClick(const PointerEvent& a_event)
{
    // Completes placing by two taps: one selects the card, the next starts a drag on the map in
    // OnMapPointerDown, and this click ends it there. EndDrag ignores pointers that are not
    // dragging this card.
    if (IsOverMap(a_event))
        EndDrag(a_event);
}

} // namespace cb
