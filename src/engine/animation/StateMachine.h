// A graph of clips, which an Animator moves through by triggers and parameters:
//
//     type: StateMachine
//     triggers: [Open, Hide]
//     parameters: { Kind: 0, Ready: false }
//     states:                                        # The first is where the animator starts.
//       - { name: Closed, clip: ChestIdle, transitions: [{ to: Opening, trigger: Open, when: { Ready: true } }] }
//       - { name: Opening, clip: ChestOpen, transitions: [{ to: Opened, atEnd: true }] }
//       - { name: Opened }
//     anyState: [{ to: Closed, trigger: Hide }]
//
// A state changes only the fields that its clip animates; the rest stay as the previous state left them.
#pragma once

#include "engine/animation/Clip.h"

namespace cb {

class Animator;

// Behaviour attached to a state or a group of states, written as { type: Name, ...fields }. Each animator has copies
// of its own, so a hook may keep count.
class StateHook : public Asset {
public:
    // For a group: when a state of it is entered from outside, and left for one outside.
    virtual void OnEnter(Animator&) {}
    virtual void OnExit(Animator&) {}
};

class StateMachine : public Asset {
public:
    struct Hook {
        const TypeInfo* type = nullptr;
        std::shared_ptr<StateHook> prototype;

        void Read(const Value& a_source, ReadContext& a_context);
        std::shared_ptr<StateHook> Copy() const;
    };

    // Taken when all that it names holds.
    struct Transition {
        static void Describe(Type<Transition>& a_type);

        std::string to;
        std::string trigger;                 // Used up by the transition.
        std::map<std::string, Value> when;   // Parameters, and the values they must have.
        std::map<std::string, Value> except; // Those they must not have. Not "unless", which content reserves.
        bool atEnd = false;
    };

    struct State {
        static void Describe(Type<State>& a_type);

        std::string name;
        std::string group;
        std::shared_ptr<const Clip> clip;
        float speed = 1;
        std::string speedParameter; // Multiplies the speed.
        std::vector<Transition> transitions;
        std::vector<Hook> hooks;
    };

    static void Describe(Type<StateMachine>& a_type);
    void OnLoaded() override;

    const State* FindState(std::string_view a_name) const;

    std::vector<std::string> triggers;
    std::map<std::string, Value> parameters;
    std::vector<State> states;
    // Tried before a state's own. Without a trigger, one does not enter the current state again.
    std::vector<Transition> anyState;
    std::map<std::string, std::vector<Hook>> groupHooks;

private:
    void Check(const Transition& a_transition) const;
};

} // namespace cb
