/*
 * Switches a state and keeps its group in line. A pointer click goes through Click to SetOn, which
 * stores and shows the state, turns the rest of the group off, and only then notifies. The
 * described property skips the group and the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Type.h"

namespace cb {

void Toggle::Describe(Type<Toggle>& a_type)
{
    a_type.Base<Control>();
    a_type.Property("isOn", &Toggle::IsOn, [](Toggle& a_toggle, bool a_on) {
        a_toggle.m_isOn = a_on;
        if (a_toggle.IsRunning())
            a_toggle.ShowState();
    });
    a_type.Field("onChange", &Toggle::onChange);
    a_type.Optional("shownWhenOn", &Toggle::shownWhenOn);
    a_type.Optional("shownWhenOff", &Toggle::shownWhenOff);
    a_type.Optional("group", &Toggle::group);
}

void Toggle::SetOn(bool a_on, ENotify a_notify)
{
    if (std::exchange(m_isOn, a_on) == a_on)
        return;
    ShowState();
    // Turning a toggle off looks for no group, so the nested calls below go no deeper.
    if (const ToggleGroup* ownGroup = a_on ? FindGroup() : nullptr) {
        for (Toggle* other : ownGroup->GetNode().GetAllInChildren<Toggle>()) {
            // Toggles below the group's node may belong to another group, and those are left
            // alone.
            if (other != this && other->FindGroup() == ownGroup)
                other->SetOn(false, a_notify);
        }
    }
    if (a_notify == ENotify::Yes) {
        onChange.Invoke(a_on);
        changed.Emit(a_on);
    }
}

void Toggle::Click()
{
    const ToggleGroup* ownGroup = FindGroup();
    // The toggle that is on stays on when clicked, unless its group allows none.
    if (!IsOperable() || (m_isOn && ownGroup && !ownGroup->allowsNone))
        return;
    PlaySound();
    SetOn(!m_isOn);
}

void Toggle::OnPointerClick(const PointerEvent& a_event)
{
    if (!a_event.isDragging)
        Click();
}

ToggleGroup* Toggle::FindGroup() const
{
    const Node* parent = GetNode().Parent();
    return group || !parent ? group.Get() : parent->Get<ToggleGroup>();
}

void Toggle::ShowState()
{
    if (shownWhenOn)
        shownWhenOn->SetActive(m_isOn);
    if (shownWhenOff)
        shownWhenOff->SetActive(!m_isOn);
}

void ToggleGroup::Describe(Type<ToggleGroup>& a_type)
{
    a_type.Field("allowsNone", &ToggleGroup::allowsNone);
}

} // namespace cb
