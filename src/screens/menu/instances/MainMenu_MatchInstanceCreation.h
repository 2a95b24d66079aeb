// Opens a custom match, of a kind picked from a filtered list, under a name of the player's choice.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/records/MatchRecords.h"

#include <optional>

namespace cb {

class Dropdown;
class InputField;

class MainMenu_MatchInstanceCreation : public Component {
public:
    static void Describe(Type<MainMenu_MatchInstanceCreation>& a_type);

    void Display(bool a_value);
    void UpdateMatch(const std::vector<CreatableMatch>& a_matches);
    void UpdateMatchFilter();
    void CreateMatchInstance();
    void OnMatchInstanceCreationResult(bool a_success, const std::string& a_reason);

    Ref<Dropdown> matchDropdown;
    Ref<InputField> matchFilter;
    Ref<InputField> matchName;
    Ref<Node> waitingObj;

private:
    std::optional<std::vector<CreatableMatch>> m_matches;
    std::vector<CreatableMatch> m_filteredMatch; // Behind the options that follow the first.
};

} // namespace cb
