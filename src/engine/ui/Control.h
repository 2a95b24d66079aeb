// A widget that the player operates. It swells under the mouse, sinks when pressed and turns grey when disabled, with
// all that lies below it. On a node without a graphic, its whole rectangle catches pointers.
#pragma once

#include "engine/scene/ActionList.h"
#include "engine/ui/Look.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Widget.h"

namespace cb {

// Whether a change made by code is announced as the player's would be.
enum class ENotify : uint8_t { No, Yes };

class Control : public Widget, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<Control>& a_type);

    // The control's own switch.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool a_interactable);
    // Running, interactable, and in no group that is not.
    bool IsOperable() const;
    bool IsPressed() const { return m_isPressed && m_isHovered; }

    // Plays the look of a press, and does nothing else.
    void PlayPressLook() { m_sink = 1; }
    void Apply(Look& a_look) const;

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;
    void OnPointerEnter(const PointerEvent& a_event) override;
    void OnPointerExit(const PointerEvent& a_event) override;

    std::string sound; // see UiSystem::soundRequested
    bool reacts = true;
    bool greysWhenDisabled = true;

protected:
    // An override must call these.
    void OnDisable() override;
    void Update() override;

    // After the control was pressed, released, enabled or disabled.
    virtual void OnStateChanged() {}
    void PlaySound() const;

private:
    bool m_interactable = true;
    bool m_isPressed = false;
    bool m_isHovered = false;
    float m_sink = 0; // 1 when pressed, below 0 under the mouse
};

} // namespace cb
