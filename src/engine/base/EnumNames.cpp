/*
 * Cuts the names of enumeration values out of a function signature, then searches them in either
 * direction. The entries are views into that signature, so its text must outlive the table.
 */
#include "engine/base/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace cb {

EnumTable::EnumTable(std::string_view a_signature)
{
    // Skips "= " and the opening bracket; the next line drops the closing bracket and "]".
    std::string_view rest = a_signature.substr(a_signature.find("= ") + 3);
    rest.remove_suffix(2);
    for (int value = -1; !rest.empty(); ++value) {
        const std::string_view spelled = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(spelled.size() + 1, rest.size()));
        // "cb::EEase::Linear" leaves "Linear", and "(cb::EEase)-1" leaves "-1", which the next
        // test refuses while `value` still counts on.
        const std::string_view name = spelled.substr(spelled.find_last_of(" :)") + 1);
        if (!name.empty() && std::isalpha(static_cast<unsigned char>(name.front())))
            m_entries.emplace_back(name, value);
    }
}

std::string_view EnumTable::NameOf(long long a_value) const
{
    const auto found = std::ranges::find_if(m_entries, [&](const auto& a_entry) { return a_entry.second == a_value; });
    return found == m_entries.end() ? std::string_view() : found->first;
}

std::optional<int> EnumTable::ValueOf(std::string_view a_name) const
{
    const auto found = std::ranges::find_if(m_entries, [&](const auto& a_entry) { return a_entry.first == a_name; });
    return found == m_entries.end() ? std::nullopt : std::optional(found->second);
}

std::string EnumTable::ListNames() const
{
    std::string names;
    for (const auto& entry : m_entries)
        names.append(names.empty() ? "" : ", ").append(entry.first);
    return names;
}

} // namespace cb
