// Turns a YAML source into the plain data that the game loads: no "use", parameter or theme name is left in it.
#pragma once

#include "engine/base/Value.h"
#include "tools/pack/templates/Theme.h"

#include <filesystem>
#include <map>
#include <vector>

namespace cb::pack {

// Faults throw DataError.
class Expander {
public:
    Expander(std::filesystem::path a_contentFolder, Theme a_theme);

    // Lets "use" name the file by its stem alone.
    void AddNamedSource(const std::filesystem::path& a_file);

    Value Expand(const std::filesystem::path& a_file);

private:
    struct Expansion {
        Value node;
        Value slot; // the inner node that takes a user's children; null for the root
    };

    const Value& Source(const std::filesystem::path& a_file);
    std::filesystem::path Locate(const Value& a_use) const;
    bool Declares(const std::filesystem::path& a_file, const std::string& a_parameter, int a_depth = 0);

    Expansion ExpandFile(const std::filesystem::path& a_file, Value a_arguments, int a_depth);
    Expansion ExpandUse(Value a_user, int a_depth);
    void ExpandInside(Value& a_value, int a_depth);

    std::filesystem::path m_contentFolder;
    Theme m_theme;
    std::multimap<std::string, std::filesystem::path> m_namedSources;
    std::map<std::string, Value> m_sources; // by path
};

} // namespace cb::pack
