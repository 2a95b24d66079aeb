/*
 * Expands templates by recursion over copies of the loaded sources. ExpandFile fills in a file's
 * parameters and theme names, and hands a root that uses another template to ExpandUse. That
 * splits the user's members into arguments and the rest, expands the used file with the arguments
 * and merges the rest over the result. ExpandInside walks nested values and starts the same
 * process at each inner "use".
 */
#include "tools/pack/templates/Expander.h"

#include "tools/pack/Yaml.h"
#include "tools/pack/templates/Merge.h"
#include "tools/pack/templates/Parameters.h"

#include <utility>

namespace cb::pack {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxDepth = 32;

} // namespace

Expander::Expander(fs::path a_contentFolder, Theme a_theme)
    : m_contentFolder(std::move(a_contentFolder)), m_theme(std::move(a_theme))
{}

void Expander::AddNamedSource(const fs::path& a_file)
{
    // Files may share a stem. That is a fault only once a "use" asks for it, in Locate.
    m_namedSources.emplace(a_file.stem(), a_file);
}

Value Expander::Expand(const fs::path& a_file)
{
    return ExpandFile(a_file, {}, 0).node;
}

const Value& Expander::Source(const fs::path& a_file)
{
    if (const auto known = m_sources.find(a_file); known != m_sources.end())
        return known->second;
    // Elements of a std::map stay in place, so a returned reference outlasts later loads.
    return m_sources.emplace(a_file, LoadYaml(a_file)).first->second;
}

fs::path Expander::Locate(const Value& a_use) const
{
    const std::string& name = a_use.AsString();
    if (name.find('/') == name.npos) {
        if (m_namedSources.count(name) != 1)
            a_use.Fail(fmt::format("{} template '{}'", m_namedSources.contains(name) ? "ambiguous" : "unknown", name));
        return m_namedSources.find(name)->second;
    }
    // A leading dot means relative to the file that holds the "use": "./Button" in "ui/Menu.yaml"
    // is "ui/Button.yaml". The path is normalized so that each spelling finds the same entry in
    // m_sources.
    const fs::path folder = name.starts_with('.') ? fs::path(*a_use.Location().file).parent_path() : m_contentFolder;
    const fs::path file = (folder / (name + ".yaml")).lexically_normal();
    if (!m_sources.contains(file) && !fs::exists(file))
        a_use.Fail("unknown template '" + name + "'");
    return file;
}

// A template also takes the parameters of the one that its root uses.
bool Expander::Declares(const fs::path& a_file, const std::string& a_parameter, int a_depth)
{
    const Value& source = Source(a_file);
    if (source["params"].Has(a_parameter))
        return true;
    const Value& use = source["use"];
    // A name with a parenthesis is not followed, as no parameters are filled in at this stage.
    const bool isFixed = use.IsString() && use.AsString().find('(') == std::string::npos;
    // A circle merely ends the search here; ExpandUse reports it.
    return isFixed && a_depth < kMaxDepth && Declares(Locate(use), a_parameter, a_depth + 1);
}

Expander::Expansion Expander::ExpandFile(const fs::path& a_file, Value a_arguments, int a_depth)
{
    Value root = Source(a_file);
    Value parameters = Value::MakeObject();
    for (auto [name, value] : root["params"].AsObject()) {
        if (const Value* argument = a_arguments.Find(name))
            value = *argument;
        else if (!FillParameters(value, parameters)) // a default may build on the parameters before it
            value = Value();
        parameters.Set(name, std::move(value));
        // What remains afterwards is meant for the template that this root uses.
        a_arguments.Remove(name);
    }
    root.Remove("params");
    FillParameters(root, parameters);
    // Set as if the root had written them itself, so that ExpandUse passes them on.
    for (auto& [name, inherited] : a_arguments.AsObject())
        root.Set(name, std::move(inherited));
    m_theme.Apply(root);

    Value slot = root["slot"];
    root.Remove("slot");
    if (!root.Has("use")) {
        ExpandInside(root, a_depth);
        return {std::move(root), std::move(slot)};
    }
    Expansion expansion = ExpandUse(std::move(root), a_depth);
    // The outer file's slot wins; without one, that of the used template stays in force.
    if (!slot.IsNull())
        expansion.slot = std::move(slot);
    return expansion;
}

Expander::Expansion Expander::ExpandUse(Value a_user, int a_depth)
{
    if (a_depth > kMaxDepth)
        a_user["use"].Fail("the templates use each other in a circle");
    const fs::path file = Locate(a_user["use"]);
    a_user.Remove("use");

    Value arguments;
    // The members are moved out first, because a_user is refilled during the loop.
    for (Value::Member& member : std::exchange(a_user.AsObject(), {}))
        (Declares(file, member.first) ? arguments : a_user).AsObject().push_back(std::move(member));

    Expansion expansion = ExpandFile(file, std::move(arguments), a_depth + 1);
    // Arguments are left out here, since they are expanded where they land in the template.
    ExpandInside(a_user, a_depth);
    expansion.node.SetLocation(a_user.Location());
    MergeNode(expansion.node, std::move(a_user), expansion.slot);
    return expansion;
}

void Expander::ExpandInside(Value& a_value, int a_depth)
{
    const auto expand = [&](Value& a_inner) {
        // The depth stays the same inside a file and rises only in ExpandUse, on entering another.
        if (a_inner.Has("use"))
            a_inner = ExpandUse(std::move(a_inner), a_depth).node;
        else
            ExpandInside(a_inner, a_depth);
    };
    if (a_value.IsArray()) {
        std::ranges::for_each(a_value.AsArray(), expand);
    } else if (a_value.IsObject()) {
        for (auto& [key, member] : a_value.AsObject())
            expand(member);
    }
}

} // namespace cb::pack
