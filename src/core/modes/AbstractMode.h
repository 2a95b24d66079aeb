// The one component that makes a scene a mode: it names the panels to load, and owns the states.
#pragma once

#include "core/modes/AbstractState.h"

#include <string_view>

namespace cb {

class AbstractMode : public Component {
public:
    static void Describe(Type<AbstractMode>& a_type);

    // The name of its class, which its scene bears too.
    const std::string& ModeName() const;
    AbstractState* CurrentState() const { return m_currentState; }
    // Real seconds.
    double timeSinceEnter() const;

    // Enters the state that the mode change asked for, or else the start state.
    virtual void Enter();
    virtual void Manage();
    virtual void FixedManage();
    virtual void Exit();
    virtual void ApplicationPause(bool a_pause);
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}
    // Panels that both states show stay as they are. An unknown name changes nothing.
    virtual void ChangeState(std::string_view a_stateName);

    std::vector<std::string> panelsToLoad;
    std::vector<Ref<AbstractState>> statesRef;
    Ref<AbstractState> startState;

protected:
    // Makes this the current mode.
    void OnCreate() override;

private:
    void LeaveState(const std::vector<std::string>& a_keptPanels);

    Ref<AbstractState> m_currentState;
    double m_enterAt = 0;
};

} // namespace cb
