// One tab of the navigation bar, which tells its animation whether it is selected or pressed.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace cb {

class Animator;
class Toggle;

class NavBarButton : public Component, public PressHandler {
public:
    static void Describe(Type<NavBarButton>& a_type);

    void OnToggleChange(bool a_value);
    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;

    Ref<Toggle> toggle;
    Ref<Animator> animator;

private:
    void OnEnable() override;
};

} // namespace cb
