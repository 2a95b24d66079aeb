// The names of a scoped enumeration's values from -1 to 254, as written in its declaration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cb {

class EnumTable {
public:
    // From the signature of a function whose template arguments are the values, in order from -1.
    explicit EnumTable(std::string_view a_signature);

    // Empty for a value that has no name.
    std::string_view NameOf(long long a_value) const;
    std::optional<int> ValueOf(std::string_view a_name) const;
    std::string ListNames() const;

private:
    std::vector<std::pair<std::string_view, int>> m_entries;
};

// The compiler spells a template argument by its name when it has one, and as a number when it has none.
template <auto... Values>
const char* SpellValues()
{
    return __PRETTY_FUNCTION__;
}

template <class Enum>
const EnumTable& EnumTableOf()
{
    static const EnumTable table([]<int... Index>(std::integer_sequence<int, Index...>) {
        return SpellValues<static_cast<Enum>(Index - 1)...>();
    }(std::make_integer_sequence<int, 256>()));
    return table;
}

template <class Enum>
std::string_view EnumName(Enum a_value)
{
    return EnumTableOf<Enum>().NameOf(static_cast<long long>(a_value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view a_name)
{
    const std::optional<int> value = EnumTableOf<Enum>().ValueOf(a_name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace cb
