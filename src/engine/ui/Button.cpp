/*
 * Turns a pointer click or a direct call into the sound, the onClick actions and the clicked
 * signal, in that order, and shows the control's state through its sprites and content.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void Button::Describe(Type<Button>& a_type)
{
    a_type.Base<Control>();
    a_type.Field("onClick", &Button::onClick);
    a_type.Optional("face", &Button::face);
    a_type.Field("pressedSprite", &Button::pressedSprite);
    a_type.Field("disabledSprite", &Button::disabledSprite);
    a_type.Optional("content", &Button::content);
    a_type.Field("travel", &Button::travel);
}

void Button::Click()
{
    if (!IsOperable())
        return;
    PlaySound();
    onClick.Invoke();
    clicked.Emit();
}

void Button::OnPointerClick(const PointerEvent& a_event)
{
    // A press that became a drag does not count as a click.
    if (!a_event.isDragging)
        Click();
}

void Button::OnStateChanged()
{
    // Disabled wins over pressed; null takes the override away.
    if (face)
        face->spriteOverride = !IsInteractable() ? disabledSprite : IsPressed() ? pressedSprite : nullptr;
    if (content)
        content->SetY(IsPressed() ? -travel : 0);
}

} // namespace cb
