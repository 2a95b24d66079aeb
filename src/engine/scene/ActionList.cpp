/*
 * Binds the actions named in content to nodes when it is read, and calls them by name later.
 * ReadBinding settles the node and checks the argument, so mistakes show up at loading. Invoke
 * asks ReceiverOn again which component of that node takes the call.
 */
#include "engine/scene/ActionList.h"

#include "engine/scene/Type.h"

#include <fmt/format.h>

#include <algorithm>

namespace cb {
namespace {

// The first of a node's components that has the action, else the node itself.
Described ReceiverOn(Node& a_node, std::string_view a_action)
{
    for (const auto& component : a_node.Components()) {
        if (component->GetType().FindAction(a_action))
            return component->Reflect();
    }
    return a_node.Reflect();
}

} // namespace

ActionCall ActionCall::Parse(std::string_view a_text)
{
    // Only the first space splits, so a text argument may hold more of them. "PopupAction 3" gives
    // the number 3, and what does not parse as JSON stays a text.
    const size_t space = a_text.find(' ');
    if (space == std::string_view::npos)
        return {std::string(a_text), {}};
    const std::string_view argument = a_text.substr(space + 1);
    return {std::string(a_text.substr(0, space)), TryParseJson(argument).value_or(argument)};
}

void ActionList::Invoke(const Value& a_argument) const
{
    // A copy, as an action may change this list.
    for (const auto& [target, call] : std::vector(m_bindings)) {
        // An argument from content wins over the one passed in, and a binding without a target is
        // skipped.
        if (target)
            ReceiverOn(*target, call.name).Call(call.name, call.argument.IsNull() ? a_argument : call.argument);
    }
}

bool ActionList::Targets(const Node& a_node) const
{
    return std::ranges::any_of(m_bindings, [&](const Binding& a_binding) { return a_binding.target.Get() == &a_node; });
}

void ActionList::Read(const Value& a_source, ReadContext& a_context)
{
    m_bindings.clear();
    // A single value counts as a list of one, and a null adds nothing, so reading a null leaves
    // the list empty.
    for (const Value& item : a_source.IsArray() ? a_source.AsArray() : Value::Items{a_source}) {
        if (!item.IsNull())
            m_bindings.push_back(ReadBinding(item, a_context));
    }
}

void ActionList::Remap(const CopyMap& a_copies)
{
    for (Binding& binding : m_bindings)
        binding.target = a_copies.Remap(binding.target);
}

ActionList::Binding ActionList::ReadBinding(const Value& a_source, const ReadContext& a_context)
{
    ActionCall call = ActionCall::Parse(a_source.AsString());
    Node* node = a_context.node;
    // The argument is already split off, so a dot in 3.5 does no harm. The last dot counts:
    // "$Details.SetActive" gives "$Details" and "SetActive", and the reference may hold dots
    // itself.
    const size_t dot = call.name.rfind('.');
    const bool isAddressed = dot != std::string::npos;
    if (isAddressed) {
        RunLocated(a_source, [&] { node = &ReadNodeReference(call.name.substr(0, dot), a_context); });
        call.name.erase(0, dot + 1);
    }

    // An addressed node is the only one tried; otherwise the search climbs to the root. ReceiverOn
    // falls back to the node, so the node's own actions match too, after those of its components.
    for (; node; node = isAddressed ? nullptr : node->Parent()) {
        if (const ActionInfo* action = ReceiverOn(*node, call.name).type->FindAction(call.name)) {
            RunLocated(a_source, [&] { action->CheckArgument(call.argument); });
            return {node, std::move(call)};
        }
    }
    a_source.Fail(fmt::format("no component here has the action \"{}\"", call.name));
}

} // namespace cb
