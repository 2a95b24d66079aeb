// Turns the pointer events that nothing else takes into the game's gestures: drags, pinches, clicks and double clicks.
#pragma once

#include "core/Manager.h"
#include "engine/base/SharedSignal.h"
#include "engine/ui/PointerEvent.h"

namespace cb {

// It lies above every panel, so events bubble up to it. A widget that takes its own drags can hand them on.
class InputManager : public Component,
                     public ManagerHooks,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public HoverHandler,
                     public WheelHandler {
public:
    // Handlers may be connected and disconnected from any thread; the hub raises them on the main thread.
    using PointerSignal = SharedSignal<const PointerEvent&>;

    void OnBeginDrag(const PointerEvent& a_event) override;
    void OnDrag(const PointerEvent& a_event) override;
    void OnEndDrag(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent& a_event) override;
    void OnPointerDown(const PointerEvent& a_event) override { OnPointerDownAction.Emit(a_event); }
    void OnPointerUp(const PointerEvent& a_event) override { OnPointerUpAction.Emit(a_event); }
    void OnPointerEnter(const PointerEvent& a_event) override { OnPointerEnterAction.Emit(a_event); }
    void OnPointerExit(const PointerEvent& a_event) override { OnPointerExitAction.Emit(a_event); }
    // Over a TouchZone, a turn of the wheel is a whole pinch.
    void OnWheel(const PointerEvent& a_event) override;

    // Disabling ends the pinch in progress.
    void SetAllowPinch(bool a_value);

    bool IsDragging() const { return m_dragCount > 0; }
    bool IsPinching() const { return m_isPinching; }
    int NbTouch() const;

    PointerSignal OnBeginDragAction;
    PointerSignal OnDragAction;
    PointerSignal OnEndDragAction;
    PointerSignal OnPointerClickAction;
    PointerSignal OnPointerDoubleClickAction;
    PointerSignal OnPointerDownAction;
    PointerSignal OnPointerUpAction;
    PointerSignal OnPointerEnterAction;
    PointerSignal OnPointerExitAction;

    // By how many pixels the fingers moved apart since the previous frame; negative when they close.
    SharedSignal<float> OnBeginPinchAction;
    SharedSignal<float> OnPinchAction;
    SharedSignal<float> OnEndPinchAction;

private:
    void Update() override;
    void DetectPinch();
    void EndPinch(float a_value);

    int m_dragCount = 0;
    float m_lastClickDelta = 99; // Seconds since the last click.
    float m_lastPinchDist = -1;  // Negative without two fingers.
    bool m_isPinching = false;
    bool m_allowPinch = true;
};

} // namespace cb
