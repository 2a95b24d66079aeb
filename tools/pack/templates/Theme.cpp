#include "tools/pack/templates/Theme.h"

namespace cb::pack {

namespace {

constexpr std::string_view kPrefix = "theme.";
constexpr int kMaxDepth = 16;

} // namespace

const Value& Theme::Entry(const Value& a_reference) const
{
    const Value* entry = &m_entries;
    std::istringstream path(a_reference.AsString().substr(kPrefix.size()));
    for (std::string name; entry && std::getline(path, name, '.');)
        entry = entry->Find(name);
    if (!entry)
        a_reference.Fail("unknown theme entry '" + a_reference.AsString() + "'");
    return *entry;
}

void Theme::Apply(Value& a_value, int a_depth) const
{
    if (a_depth > kMaxDepth)
        a_value.Fail("the theme's entries refer to each other in a circle");

    if (a_value.IsString() && a_value.AsString().starts_with(kPrefix)) {
        const SourceLocation location = a_value.Location();
        a_value = Entry(a_value);
        a_value.SetLocation(location);
        Apply(a_value, a_depth + 1);
    } else if (a_value.IsArray()) {
        for (Value& item : a_value.AsArray())
            Apply(item, a_depth);
    } else if (a_value.IsObject()) {
        for (auto& [key, member] : a_value.AsObject())
            Apply(member, a_depth);

        // Beside "use", the key is a parameter. A name that is no style is left for the reader to judge, since a
        // component may have a field of that name.
        const Value& name = a_value["style"];
        const Value* found = name.IsString() ? m_entries["styles"].Find(name.AsString()) : nullptr;
        if (!found || a_value.Has("use"))
            return;
        Value style = *found;
        Apply(style, a_depth + 1);
        a_value.Remove("style");
        for (auto& [key, member] : style.AsObject()) {
            if (!a_value.Has(key))
                a_value.Set(key, std::move(member));
        }
    }
}

} // namespace cb::pack
