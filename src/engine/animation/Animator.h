// Runs a state machine on its node. It starts in the first state when it is enabled, and forgets its triggers and
// parameters when it is disabled. A name that the machine does not use is ignored.
#pragma once

#include "engine/animation/ClipPlayback.h"
#include "engine/animation/StateMachine.h"

#include <set>

namespace cb {

class Animator : public Component {
public:
    static void Describe(Type<Animator>& a_type);
    void CheckContent() const override;

    // A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& a_name) { m_triggers.insert(a_name); }
    void ResetTrigger(const std::string& a_name) { m_triggers.erase(a_name); }

    // A bool, an integer or a real.
    void SetParameter(const std::string& a_name, Value a_value) { m_parameters[a_name] = std::move(a_value); }
    const Value& Parameter(const std::string& a_name) const;

    // Enters a state at once, at a fraction of its clip. Throws when there is no such state.
    void Play(std::string_view a_state, float a_fraction = 0);

    // Empty while the animator is disabled.
    std::string_view StateName() const { return m_state ? std::string_view(m_state->name) : std::string_view(); }
    bool HasStateEnded() const { return m_playback.HasReachedEnd(); }

    std::shared_ptr<const StateMachine> machine;
    float speed = 1;
    ETimeBase timeBase = ETimeBase::Scaled;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Hooks = std::vector<StateMachine::Hook>;

    void Advance();
    void TakeTransition();
    bool Holds(const StateMachine::Transition& a_transition) const;
    void Enter(const StateMachine::State& a_state, float a_fraction);
    void RunHooks(const Hooks& a_hooks, void (StateHook::*a_hook)(Animator&));
    void RunGroupHooks(const std::string& a_group, void (StateHook::*a_hook)(Animator&));

    const StateMachine::State* m_state = nullptr;
    ClipPlayback m_playback;
    std::set<std::string> m_triggers;
    std::map<std::string, Value> m_parameters; // Those that were set; the machine has the defaults.
    std::map<const StateMachine::Hook*, std::shared_ptr<StateHook>> m_hooks;
};

} // namespace cb
