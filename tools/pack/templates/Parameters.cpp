/*
 * Walks a value in place and replaces each marker "(name)" by the argument of that name.
 * FillParameters picks a helper by the value's type, and the helpers for maps and lists call it
 * again for what they hold. A false result travels up one level, where the enclosing map or list
 * leaves the value out. Lists themselves give true, even when nothing in them remains.
 */
#include "tools/pack/templates/Parameters.h"

#include "engine/base/Json.h"

#include <utility>

namespace cb::pack {

namespace {

bool FillText(Value& a_value, const Value& a_parameters)
{
    if (a_value.AsString().find('(') == std::string::npos)
        return true;

    std::string text = a_value.AsString();
    for (const auto& [name, argument] : a_parameters.AsObject()) {
        const std::string marker = "(" + name + ")";
        if (text.find(marker) == text.npos)
            continue;
        // One null argument drops the whole text, not just its marker.
        if (argument.IsNull())
            return false;
        // A lone marker keeps the argument's type: with count = 3, "(count)" becomes the number 3,
        // but "x(count)" the text "x3".
        if (text == marker) {
            a_value = argument; // with its own location: a wrong argument is the user's fault
            return true;
        }
        const std::string piece = argument.IsString() ? argument.AsString() : WriteJson(argument);
        // The search goes on behind the inserted piece, so an argument that contains its own
        // marker cannot loop forever.
        for (size_t at = text.find(marker); at != text.npos; at = text.find(marker, at + piece.size()))
            text.replace(at, marker.size(), piece);
    }
    const SourceLocation location = a_value.Location();
    a_value = std::move(text);
    a_value.SetLocation(location);
    return true;
}

// Removes a directive from a map and gives its value, which is null when its parameter is.
std::optional<Value> TakeDirective(Value& a_map, std::string_view a_key, const Value& a_parameters)
{
    if (!a_map.Has(a_key))
        return std::nullopt;
    Value value = a_map[a_key];
    a_map.Remove(a_key);
    return FillParameters(value, a_parameters) ? value : Value();
}

bool IsSet(const Value& a_value)
{
    return !a_value.IsNull() && a_value != Value(false);
}

bool FillMap(Value& a_map, const Value& a_parameters)
{
    // Both directives are taken out before either is judged, so neither stays behind as a member.
    const std::optional<Value> onlyIf = TakeDirective(a_map, "if", a_parameters);
    const std::optional<Value> unless = TakeDirective(a_map, "unless", a_parameters);
    if ((onlyIf && !IsSet(*onlyIf)) || (unless && IsSet(*unless)))
        return false;

    for (Value::Member& member : std::exchange(a_map.AsObject(), {})) {
        if (FillParameters(member.second, a_parameters))
            a_map.AsObject().push_back(std::move(member));
    }
    return true;
}

void FillList(Value& a_list, const Value& a_parameters)
{
    const auto keep = [&](Value a_item, const Value& a_scope) {
        if (FillParameters(a_item, a_scope))
            a_list.Append(std::move(a_item));
    };
    for (Value& item : std::exchange(a_list.AsArray(), {})) {
        const std::optional<Value> repeat = TakeDirective(item, "repeat", a_parameters);
        if (!repeat) {
            keep(std::move(item), a_parameters);
            continue;
        }
        // A repeat of 3 gives index 0, 1, 2 and number 1, 2, 3; a null one gives no copies.
        Value scope = a_parameters;
        for (int index = 0; !repeat->IsNull() && index < repeat->As<uint16_t>(); ++index) {
            scope.Set("index", index).SetLocation(repeat->Location());
            scope.Set("number", index + 1).SetLocation(repeat->Location());
            keep(item, scope);
        }
    }
}

} // namespace

bool FillParameters(Value& a_value, const Value& a_parameters)
{
    if (a_value.IsString())
        return FillText(a_value, a_parameters);
    if (a_value.IsObject())
        return FillMap(a_value, a_parameters);
    if (a_value.IsArray())
        FillList(a_value, a_parameters);
    return true;
}

} // namespace cb::pack
