/*
 * Connects to the animation phase while enabled. Each step first takes at most one transition,
 * then works out the speed and moves the shared ClipPlayback. Transitions and outside calls both
 * go through Play to Enter, which swaps the state, runs the hooks and starts the clip. Triggers
 * and set parameters live here, while the machine is shared and const, so what changes at run time
 * stays in the animator.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

namespace cb {

void Animator::Describe(Type<Animator>& a_type)
{
    a_type.Required("machine", &Animator::machine);
    a_type.Field("speed", &Animator::speed);
    a_type.Field("timeBase", &Animator::timeBase);
    a_type.Action("SetTrigger", &Animator::SetTrigger);
}

void Animator::CheckContent() const
{
    for (const StateMachine::State& state : machine->states) {
        if (state.clip)
            state.clip->CheckAgainst(GetNode());
    }
}

// Looks at the values that were set, then at the machine's defaults, and falls back to one static
// empty Value, so that the returned reference stays valid.
const Value& Animator::Parameter(const std::string& a_name) const
{
    static const Value kUnknown;
    if (const auto set = m_parameters.find(a_name); set != m_parameters.end())
        return set->second;
    return machine && machine->parameters.contains(a_name) ? machine->parameters.at(a_name) : kUnknown;
}

void Animator::Play(std::string_view a_state, float a_fraction)
{
    const StateMachine::State* state = Require(machine.get()).FindState(a_state);
    if (!state)
        throw DataError(GetNode().Path() + " has no state \"" + std::string(a_state) + "\"");
    Enter(*state, a_fraction);
}

void Animator::OnEnable()
{
    Stage::Current().On(EPhase::Animation).Connect(*this, &Animator::Advance);
    if (machine && !m_state)
        Enter(machine->states.front(), 0);
}

void Animator::OnDisable()
{
    Stage::Current().On(EPhase::Animation).Disconnect(*this);
    m_playback.Stop();
    // A null state makes the next OnEnable enter the first state again.
    m_state = nullptr;
    m_triggers.clear();
    m_parameters.clear();
}

void Animator::Advance()
{
    // Comes before the playback moves, so a state entered now already advances by this step's
    // time.
    TakeTransition();
    if (!m_state)
        return;
    const float factor = m_state->speedParameter.empty() ? 1 : Parameter(m_state->speedParameter).AsFloat();
    m_playback.speed = speed * m_state->speed * factor;
    m_playback.Advance(Time::Delta(timeBase));
}

void Animator::TakeTransition()
{
    if (!m_state)
        return;
    // The transitions of anyState come first, and the first one that holds wins.
    for (const auto* transitions : {&machine->anyState, &m_state->transitions}) {
        for (const StateMachine::Transition& transition : *transitions) {
            // Without this, an untriggered anyState transition would enter its own state again at
            // every step. One with a trigger may restart it.
            const bool staysPut =
                transitions == &machine->anyState && transition.trigger.empty() && transition.to == m_state->name;
            if (staysPut || !Holds(transition))
                continue;
            // Used up before Play, so a trigger that a hook sets during the change is kept.
            ResetTrigger(transition.trigger);
            return Play(transition.to);
        }
    }
}

bool Animator::Holds(const StateMachine::Transition& a_transition) const
{
    const auto matches = [this](const auto& a_condition) { return Parameter(a_condition.first) == a_condition.second; };
    return (!a_transition.atEnd || HasStateEnded()) &&
           (a_transition.trigger.empty() || m_triggers.contains(a_transition.trigger)) &&
           std::ranges::all_of(a_transition.when, matches) && std::ranges::none_of(a_transition.except, matches);
}

void Animator::Enter(const StateMachine::State& a_state, float a_fraction)
{
    // The state is replaced before any hook runs, so even OnExit sees the new StateName. The order
    // is state exit, group exit, group enter, state enter; the group hooks are left out when both
    // states share a group.
    const StateMachine::State* previous = std::exchange(m_state, &a_state);
    const bool changesGroup = !previous || previous->group != a_state.group;
    if (previous) {
        RunHooks(previous->hooks, &StateHook::OnExit);
        if (changesGroup)
            RunGroupHooks(previous->group, &StateHook::OnExit);
    }
    if (changesGroup)
        RunGroupHooks(a_state.group, &StateHook::OnEnter);
    RunHooks(a_state.hooks, &StateHook::OnEnter);

    m_playback.Start(a_state.clip, GetNode());
    // A state that runs backwards starts from the far end: with a 2 second clip and fraction 0.25,
    // it starts at 1.5 seconds.
    m_playback.Seek((a_state.speed < 0 ? 1 - a_fraction : a_fraction) * m_playback.Length());
    m_playback.Sample();
}

void Animator::RunHooks(const Hooks& a_hooks, void (StateHook::*a_hook)(Animator&))
{
    for (const StateMachine::Hook& hook : a_hooks) {
        // Each animator gets its own copy of a hook at first use and keeps it, so what the hook
        // remembers lasts from one entry to the next.
        std::shared_ptr<StateHook>& own = m_hooks[&hook];
        if (!own)
            own = hook.Copy();
        ((*own).*a_hook)(*this);
    }
}

void Animator::RunGroupHooks(const std::string& a_group, void (StateHook::*a_hook)(Animator&))
{
    if (const auto found = machine->groupHooks.find(a_group); found != machine->groupHooks.end())
        RunHooks(found->second, a_hook);
}

} // namespace cb
