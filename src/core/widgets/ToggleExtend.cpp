/*
 * Calls Click during the press and before the signals, so their listeners find the toggle already
 * flipped.
 */
#include "core/widgets/ToggleExtend.h"

namespace cb {

void ToggleExtend::OnPointerDown(const PointerEvent& a_event)
{
    Toggle::OnPointerDown(a_event);
    Click();
    OnPointerClickExtendAction.Emit(a_event);
    OnPointerDownAction.Emit(a_event);
}

void ToggleExtend::OnPointerUp(const PointerEvent& a_event)
{
    Toggle::OnPointerUp(a_event);
    OnPointerUpAction.Emit(a_event);
}

} // namespace cb
