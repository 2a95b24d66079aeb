/*
 * Parses YAML with yaml-cpp and rebuilds the node tree as values, each stamped with its file and
 * line. Convert walks the tree, calling itself for the items of sequences and ConvertMap for maps,
 * which calls back for each member. The values of one file share a single copy of its name.
 */
#include "tools/pack/Yaml.h"

#include "engine/storage/Files.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

namespace cb::pack {

namespace {

using FileName = std::shared_ptr<const std::string>;

template <class T>
bool ParseWhole(std::string_view a_text, T& a_number)
{
    // from_chars succeeds as soon as a prefix is a number, so the end is compared too: "1.2.3"
    // would otherwise be read as 1.2.
    const auto [end, error] = std::from_chars(a_text.begin(), a_text.end(), a_number);
    return error == std::errc() && end == a_text.end();
}

Value ConvertPlainScalar(const std::string& a_text)
{
    if (a_text == "true" || a_text == "false")
        return a_text == "true";
    // Digits after a leading zero are a name or a colour, as in "007" and "002244".
    const bool isPadded = a_text.size() > 1 && a_text[0] == '0' && a_text[1] != '.';
    // The character test also keeps "1e5", "nan" and "inf" as text, all of which from_chars would
    // take for a double.
    if (isPadded || a_text.find_first_not_of("-.0123456789") != a_text.npos)
        return a_text;
    // Integers are tried first, so "12" is an integer, while "1.0" stops at the point and becomes
    // a real. An integer too large for 64 bits fails here and becomes a real as well.
    if (int64_t integer = 0; ParseWhole(a_text, integer))
        return integer;
    if (double real = 0; ParseWhole(a_text, real))
        return real;
    return a_text;
}

Value Convert(const YAML::Node& a_node, const FileName& a_file);

Value ConvertMap(const YAML::Node& a_node, const FileName& a_file)
{
    Value map = Value::MakeObject();
    Value inherited;
    for (const auto& entry : a_node) {
        const std::string& key = entry.first.Scalar();
        Value member = Convert(entry.second, a_file);
        // A fault in a member is reported on its key's line, also when the value starts on the next.
        member.SetLocation({a_file, entry.first.Mark().line + 1});
        if (map.Has(key))
            member.Fail("'" + key + "' is given twice");
        (key == "<<" ? inherited : map.Set(key, {})) = std::move(member);
    }
    // Merging waits until all of the map's own members are read, so these win wherever "<<"
    // stands: b: 3 beside a merged {a: 1, b: 2} gives b = 3 and a = 1.
    for (Value::Member& member : inherited.AsObject()) {
        if (!map.Has(member.first))
            map.AsObject().push_back(std::move(member));
    }
    return map;
}

Value Convert(const YAML::Node& a_node, const FileName& a_file)
{
    Value value;
    if (a_node.IsScalar()) {
        // yaml-cpp tags an unquoted scalar "?", so a quoted "12" skips the conversion and stays
        // text.
        value = a_node.Tag() == "?" ? ConvertPlainScalar(a_node.Scalar()) : a_node.Scalar();
    } else if (a_node.IsMap()) {
        value = ConvertMap(a_node, a_file);
    } else if (a_node.IsSequence()) {
        value = Value::MakeArray();
        for (const YAML::Node& item : a_node)
            value.Append(Convert(item, a_file));
    }
    value.SetLocation({a_file, std::max(a_node.Mark().line, 0) + 1});
    return value;
}

} // namespace

Value LoadYaml(const std::filesystem::path& a_file)
{
    try {
        return Convert(YAML::Load(ReadFile(a_file)), std::make_shared<const std::string>(a_file.string()));
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", a_file.string(), error.mark.line + 1, error.msg));
    }
}

void RejectUnknownKeys(const Value& a_map, std::initializer_list<std::string_view> a_known)
{
    for (const auto& [key, member] : a_map.AsObject()) {
        if (std::ranges::find(a_known, key) == a_known.end())
            member.Fail(fmt::format("unknown key '{}'; the keys are {}", key, fmt::join(a_known, ", ")));
    }
}

} // namespace cb::pack
