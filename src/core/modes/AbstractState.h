// A state of a mode: the panels that show while it is current, and the work that it does meanwhile.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class AbstractMode;

class AbstractState : public Component {
public:
    static void Describe(Type<AbstractState>& a_type);

    // The name of its class, by which it is asked for.
    const std::string& StateName() const;
    AbstractMode* CurrentMode() const;

    // Registers the events and shows the panels. It is the mode that hides them again.
    virtual void Enter();
    virtual void Manage() {}
    virtual void FixedManage() {}
    virtual void Exit();
    virtual void ApplicationPause(bool /*a_pause*/) {}
    // After Enter, for the first state of a visit to the mode.
    virtual void OnModeEnter() {}
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}

    std::vector<std::string> panelsToDisplayAtStart;
};

} // namespace cb
