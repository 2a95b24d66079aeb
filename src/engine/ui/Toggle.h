// A control that is on or off, alone or as one of a group.
#pragma once

#include "engine/ui/Control.h"

namespace cb {

class ToggleGroup;

class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Type<Toggle>& a_type);

    bool IsOn() const { return m_isOn; }
    // Turning it on turns the others of its group off.
    void SetOn(bool a_on, ENotify a_notify = ENotify::Yes);

    // Acts as a click does, if the toggle is operable.
    void Click();
    void OnPointerClick(const PointerEvent& a_event) override;

    ActionList onChange; // given the new state
    Signal<bool> changed;

    // All optional.
    Ref<Node> shownWhenOn;
    Ref<Node> shownWhenOff;
    Ref<ToggleGroup> group; // by default the one on the parent node

protected:
    void OnEnable() override { ShowState(); }

private:
    ToggleGroup* FindGroup() const;
    void ShowState();

    bool m_isOn = false;
};

// Of the toggles below it that belong to it, at most one is on.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& a_type);

    bool allowsNone = false; // a click may turn the last one off
};

} // namespace cb
