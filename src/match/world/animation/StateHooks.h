// What the state machines of entities do on entering a state.
#pragma once

#include "engine/animation/StateMachine.h"

namespace cb {

// Sets "AttackFactor" from "AttackDuration" and "AttackSpeed".
class AttackAnim : public StateHook {
public:
    void OnEnter(Animator& a_animator) override;
};

// Chooses among the variants of a state at random.
class RandomAnim : public StateHook {
public:
    static void Describe(Type<RandomAnim>& a_type);
    void OnEnter(Animator& a_animator) override;

    std::string paramName;
    int nbID = 2;
};

// Takes the variants in turn.
class SequenceAnim : public RandomAnim {
public:
    void OnEnter(Animator& a_animator) override;

private:
    int m_currentID = 0;
};

// For a group of states: "SubState" holds while the animator is inside it.
class SubStateAnim : public StateHook {
public:
    void OnEnter(Animator& a_animator) override;
    void OnExit(Animator& a_animator) override;
};

} // namespace cb
