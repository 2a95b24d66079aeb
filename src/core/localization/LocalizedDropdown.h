// Gives the dropdown of its node options that are keys, and writes them anew when the language changes.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class Dropdown;

class LocalizedDropdown : public Component {
public:
    static void Describe(Type<LocalizedDropdown>& a_type);

    void AddOptions(const std::vector<std::string>& a_keys);
    void ClearOptions();
    int Count() const { return static_cast<int>(keys.size()); }

    int GetSelectedValue() const;
    void SetValue(int a_value);
    // Empty when the selection is beyond the keys.
    std::string GetSelectedKey() const;
    void RefreshLoc();

    // Null when the node has none.
    Dropdown* DropdownComponent() const;

    std::vector<std::string> keys;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace cb
