// The game's texts in both languages, gathered from one file a feature.
#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Asset.h"

#include <filesystem>
#include <map>

namespace cb::pack {

class Faults;

class TextTable {
public:
    void AddFile(const std::filesystem::path& a_file, Faults& a_faults);

    // Reports each "KEY_" word in a source that is not in the table.
    void CheckKeys(const Value& a_value, const std::filesystem::path& a_file, Faults& a_faults) const;

    // Reports each <sprite name=..> of a text whose picture does not exist.
    void CheckPictures(AssetResolver& a_assets, Faults& a_faults) const;

    // The string-table document that the game loads.
    std::string WriteDocument() const;

private:
    void Add(const std::string& a_key, const Value& a_entry);

    std::map<std::string, Value> m_entries;
};

} // namespace cb::pack
