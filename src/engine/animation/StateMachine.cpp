/*
 * Describes the states, transitions and hooks of a machine and checks the names that they use.
 * Once loaded, the machine is only data: an Animator walks it, holds pointers to its states and
 * hooks, and asks for its own copies of the hooks. OnLoaded checks the targets, triggers and
 * parameters, so that a wrong name fails at load and not in the middle of a change.
 */
#include "engine/animation/StateMachine.h"

#include "engine/scene/TemplateReader.h"
#include "engine/scene/Type.h"

namespace cb {

void StateMachine::Hook::Read(const Value& a_source, ReadContext& a_context)
{
    prototype = std::dynamic_pointer_cast<StateHook>(ReadDataAsset(a_source, a_context.types, a_context.assets));
    if (!prototype)
        a_source.Fail("this is not a state hook");
    // Copy needs the type to create another object of the same class.
    type = a_context.types.Find(a_source["type"].AsString());
}

std::shared_ptr<StateHook> StateMachine::Hook::Copy() const
{
    const auto copy = std::static_pointer_cast<StateHook>(type->createAsset());
    // Only described fields come from the prototype; others keep what createAsset gave them. The
    // cast to void* yields the address of the whole object, even where StateHook is not its first
    // base.
    Described{type, dynamic_cast<void*>(copy.get())}.CopyFields(dynamic_cast<void*>(prototype.get()), {});
    return copy;
}

void StateMachine::Transition::Describe(Type<Transition>& a_type)
{
    a_type.Required("to", &Transition::to);
    a_type.Field("trigger", &Transition::trigger);
    a_type.Field("when", &Transition::when);
    a_type.Field("except", &Transition::except);
    a_type.Field("atEnd", &Transition::atEnd);
}

void StateMachine::State::Describe(Type<State>& a_type)
{
    a_type.Required("name", &State::name);
    a_type.Field("group", &State::group);
    a_type.Field("clip", &State::clip);
    a_type.Field("speed", &State::speed);
    a_type.Field("speedParameter", &State::speedParameter);
    a_type.Field("transitions", &State::transitions);
    a_type.Field("hooks", &State::hooks);
}

void StateMachine::Describe(Type<StateMachine>& a_type)
{
    a_type.Field("triggers", &StateMachine::triggers);
    a_type.Field("parameters", &StateMachine::parameters);
    a_type.Required("states", &StateMachine::states);
    a_type.Field("anyState", &StateMachine::anyState);
    a_type.Field("groupHooks", &StateMachine::groupHooks);
}

void StateMachine::OnLoaded()
{
    for (const Transition& transition : anyState)
        Check(transition);
    for (const State& state : states) {
        for (const Transition& transition : state.transitions)
            Check(transition);
        // An empty name means that no parameter scales the speed, and the Animator then uses a
        // factor of 1.
        if (!state.speedParameter.empty() && !parameters.contains(state.speedParameter))
            throw DataError("unknown parameter \"" + state.speedParameter + "\"");
    }
}

const StateMachine::State* StateMachine::FindState(std::string_view a_name) const
{
    // The first of several states with one name is found. The pointer leads into `states`, so it
    // lasts only while that vector is unchanged.
    const auto found = std::ranges::find(states, a_name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void StateMachine::Check(const Transition& a_transition) const
{
    if (!FindState(a_transition.to))
        throw DataError("unknown state \"" + a_transition.to + "\"");
    // A transition may go without a trigger, and then depends on its conditions and atEnd alone.
    if (!a_transition.trigger.empty() && std::ranges::count(triggers, a_transition.trigger) == 0)
        throw DataError("unknown trigger \"" + a_transition.trigger + "\"");
    for (const auto* conditions : {&a_transition.when, &a_transition.except}) {
        for (const auto& condition : *conditions) {
            if (!parameters.contains(condition.first))
                throw DataError("unknown parameter \"" + condition.first + "\"");
        }
    }
}

} // namespace cb
