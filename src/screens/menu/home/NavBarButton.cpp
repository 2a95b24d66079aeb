/*
 * Passes the tab's toggle and pointer states to its animator as two separate parameters,
 * "Selected" and "Pressed", so a press never alters the selection here.
 */
#include "screens/menu/home/NavBarButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "engine/ui/Toggle.h"

namespace cb {

void NavBarButton::Describe(Type<NavBarButton>& a_type)
{
    a_type.Field("toggle", &NavBarButton::toggle);
    a_type.Field("animator", &NavBarButton::animator);
    a_type.Action("OnToggleChange", &NavBarButton::OnToggleChange);
}

// Each time, since the animator forgets its parameters while the bar is hidden.
void NavBarButton::OnEnable()
{
    OnToggleChange(toggle->IsOn());
}

// Also called by OnEnable with the toggle's present value, so it must work without a real change.
void NavBarButton::OnToggleChange(bool a_value)
{
    animator->SetParameter("Selected", a_value);
}

void NavBarButton::OnPointerDown(const PointerEvent&)
{
    animator->SetParameter("Pressed", true);
}

void NavBarButton::OnPointerUp(const PointerEvent&)
{
    animator->SetParameter("Pressed", false);
}

} // namespace cb
