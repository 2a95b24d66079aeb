/*
 * Drags and pinches exclude each other: no drag begins while the pinch flag is set, and no pinch
 * begins while a drag is counted. The pointer handlers react to events as they come, while Update
 * measures the fingers, runs the click timer and clears the drag count once nothing touches the
 * screen.
 */
#include "core/input/InputManager.h"

#include "core/widgets/TouchZone.h"
#include "engine/input/Input.h"

namespace cb {
namespace {

constexpr float kDoubleClickSeconds = 0.2f;
constexpr float kPinchThreshold = 10; // pixels in one frame
constexpr float kPixelsPerNotch = 40;

// Between the last two touches.
std::optional<float> FingerDistance()
{
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() < 2)
        return std::nullopt;
    return glm::distance(touches[touches.size() - 2].position, touches.back().position);
}

} // namespace

void InputManager::OnBeginDrag(const PointerEvent& a_event)
{
    if (m_isPinching)
        return;
    ++m_dragCount;
    OnBeginDragAction.Emit(a_event);
}

void InputManager::OnDrag(const PointerEvent& a_event)
{
    if (IsDragging())
        OnDragAction.Emit(a_event);
}

// Without a counted drag the end is dropped, which keeps the count from falling below zero.
void InputManager::OnEndDrag(const PointerEvent& a_event)
{
    if (!IsDragging())
        return;
    --m_dragCount;
    OnEndDragAction.Emit(a_event);
}

void InputManager::OnPointerClick(const PointerEvent& a_event)
{
    if (IsDragging() || m_isPinching)
        return;
    // Reads the time since the last click and restarts it at zero. A click 0.15 s after another is
    // a double click, one after 0.3 s a single click. The first click of a pair has already been
    // emitted as a single one.
    const bool isDouble = std::exchange(m_lastClickDelta, 0.0f) < kDoubleClickSeconds;
    (isDouble ? OnPointerDoubleClickAction : OnPointerClickAction).Emit(a_event);
}

void InputManager::OnWheel(const PointerEvent& a_event)
{
    const bool isOverMap = a_event.hit && a_event.hit->Get<TouchZone>();
    if (!isOverMap || a_event.wheel.y == 0 || !m_allowPinch || m_isPinching || IsDragging())
        return;
    const float change = a_event.wheel.y * kPixelsPerNotch;
    // Set before the signal, so that handlers see a pinch in progress and EndPinch has one to end.
    m_isPinching = true;
    OnBeginPinchAction.Emit(change);
    EndPinch(change);
}

void InputManager::SetAllowPinch(bool a_value)
{
    if (!a_value) {
        const std::optional<float> distance = FingerDistance();
        EndPinch(distance ? *distance - m_lastPinchDist : 0);
    }
    m_allowPinch = a_value;
}

int InputManager::NbTouch() const
{
    return Input::TouchCount();
}

void InputManager::Update()
{
    if (m_allowPinch)
        DetectPinch();
    m_lastClickDelta += Time::Delta();
    // The end of a drag never comes when its widget has gone meanwhile.
    if (NbTouch() == 0)
        m_dragCount = 0;
}

void InputManager::DetectPinch()
{
    // A running drag counts as having no two fingers, which also ends a pinch.
    const std::optional<float> distance = IsDragging() ? std::nullopt : FingerDistance();
    const float previous = m_lastPinchDist;
    m_lastPinchDist = distance.value_or(-1);
    if (!distance)
        return EndPinch(previous);

    const float change = *distance - previous;
    if (m_isPinching) {
        OnPinchAction.Emit(change);
    } else if (previous > 0 && std::abs(change) > kPinchThreshold) {
        // The first frame with two fingers only measures, as the previous distance is then
        // negative. From 100 to 112 pixels in one frame begins a pinch; from 100 to 105 does not,
        // and slow moves do not add up.
        m_isPinching = true;
        OnBeginPinchAction.Emit(change);
    }
}

void InputManager::EndPinch(float a_value)
{
    if (std::exchange(m_isPinching, false))
        OnEndPinchAction.Emit(a_value);
}

} // namespace cb
