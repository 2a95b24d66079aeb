/*
 * Turns a press into a click and, if a name is set, into an event with three arguments from
 * content. The click on release is overridden to do nothing, so one press acts once.
 */
#include "core/widgets/ButtonExtend.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/scene/Type.h"

namespace cb {

void ButtonExtend::Describe(Type<ButtonExtend>& a_type)
{
    a_type.Base<Button>();
    a_type.Field("eventName", &ButtonExtend::eventName);
    a_type.Field("strArg", &ButtonExtend::strArg);
    a_type.Field("intArg", &ButtonExtend::intArg);
    a_type.Field("ftArg", &ButtonExtend::ftArg);
}

void ButtonExtend::OnPointerDown(const PointerEvent& a_event)
{
    Button::OnPointerDown(a_event);
    // The base class sees the press even when the button is inoperable; the click and the event do
    // not happen then.
    if (!IsOperable())
        return;
    Click();
    if (!eventName.empty())
        Core::Instance().eventManager->FireEvent(eventName, {.strArg = strArg, .intArg = intArg, .ftArg = ftArg});
}

} // namespace cb
