// The described actions that content binds to a control:
//
//     onClick: ClosePanel                 the nearest component, on this node or above it, that has the action
//     onClick: PopupAction 3              with an argument: a number, true, false, or else a text
//     onClick: $Details.SetActive true    on another node, or on one of its components
//     onClick: [Purchase, ClosePanel]
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Value.h"

namespace cb {

class CopyMap;
class Node;
struct ReadContext;

// An action's name and argument, as written in content.
struct ActionCall {
    std::string name;
    Value argument;

    static ActionCall Parse(std::string_view a_text);
};

class ActionList {
public:
    // a_argument, such as a toggle's new state, goes to the actions that content gave none.
    void Invoke(const Value& a_argument = {}) const;

    explicit operator bool() const { return !m_bindings.empty(); }
    // Whether one of the actions is called on that node or on one of its components.
    bool Targets(const Node& a_node) const;
    void Clear() { m_bindings.clear(); }

    void Read(const Value& a_source, ReadContext& a_context);
    void Remap(const CopyMap& a_copies);

private:
    // By node rather than by component, as a pooled component retires its references and stays in use.
    struct Binding {
        Ref<Node> target;
        ActionCall call;
    };

    static Binding ReadBinding(const Value& a_source, const ReadContext& a_context);

    std::vector<Binding> m_bindings;
};

} // namespace cb
