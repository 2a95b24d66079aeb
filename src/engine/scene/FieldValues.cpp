/*
 * Turns content values into the vectors, colours, enumerators and nodes that the ReadField
 * templates store, and turns vectors and references back into values to show. Bad content ends in
 * Fail on the value being read, and the code after such a call counts on it not returning. Node
 * references are resolved by walking up from the context's node.
 */
#include "engine/scene/FieldValues.h"

#include "engine/base/TypeName.h"

#include <fmt/format.h>

namespace cb {

Vec4 ReadVector(const Value& a_source, int a_channels)
{
    if (a_source.IsNumber())
        return Vec4(a_source.AsFloat());

    const Value::Items& items = a_source.AsArray();
    const int count = static_cast<int>(items.size());
    // With three channels, [1, 2] passes and gives (1, 2, 0, 0), since the vector starts at zero.
    if (count != a_channels && !(a_channels == 3 && count == 2))
        a_source.Fail(fmt::format("expected {} numbers", a_channels));
    Vec4 vector(0);
    for (int axis = 0; axis < count; ++axis)
        vector[axis] = items[axis].AsFloat();
    return vector;
}

Color ReadColor(const Value& a_source)
{
    // The array form needs its alpha: ReadVector rejects three numbers when it is asked for four.
    if (a_source.IsArray()) {
        const Vec4 channels = ReadVector(a_source, 4);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    const std::optional<Color> color = Color::Parse(a_source.AsString());
    if (!color)
        a_source.Fail(fmt::format("\"{}\" is not a colour", a_source.AsString()));
    return *color;
}

int ReadEnumerator(const Value& a_source, const EnumTable& a_names)
{
    if (a_source.IsInteger())
        return a_source.As<int>();
    const std::optional<int> value = a_names.ValueOf(a_source.AsString());
    if (!value)
        a_source.Fail(fmt::format("\"{}\" is not one of {}", a_source.AsString(), a_names.ListNames()));
    return *value;
}

Node& ReadNodeReference(const Value& a_source, const ReadContext& a_context)
{
    const std::string_view text = a_source.AsString();
    if (!a_context.node || !text.starts_with('$'))
        a_source.Fail(fmt::format("expected a reference to a node of this template, not \"{}\"", text));

    // The nearest match wins, so that each use of a widget finds its own parts.
    const std::string_view path = text.substr(1);
    for (Node* scope = a_context.node; scope; scope = scope->Parent()) {
        if (Node* found = scope->Find(path))
            return *found;
        // Find looks only below its scope, so an ancestor is met as a descendant of its own
        // parent. The topmost node has no parent to be found from, and is compared by name here.
        if (!scope->Parent() && scope->Name() == path)
            return *scope;
    }
    a_source.Fail(fmt::format("no node is named \"{}\"", path));
}

void FailToFind(const Value& a_source, const std::type_info& a_type)
{
    a_source.Fail(fmt::format("no {} is found for \"{}\"", ReadableName(a_type), a_source.AsString()));
}

Value ShowChannels(Vec4 a_channels, int a_count)
{
    Value shown;
    for (int axis = 0; axis < a_count; ++axis)
        shown.Append(a_channels[axis]);
    return shown;
}

Value ShowReference(const Object* a_target)
{
    if (const auto* component = dynamic_cast<const Component*>(a_target))
        return component->GetNode().Name();
    // A cast of null gives null, so an empty reference shows as a null value.
    const auto* node = dynamic_cast<const Node*>(a_target);
    return node ? Value(node->Name()) : Value();
}

} // namespace cb
