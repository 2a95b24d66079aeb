// One slot of the PvpPanel.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class MainMenu_MatchItem;

class PvpPanel_Item : public Component {
public:
    static void Describe(Type<PvpPanel_Item>& a_type);

    // False, and the slot is hidden, for a match outside the catalogue.
    bool SetMatch(const std::string& a_matchName);
    void MarkAsSelected(bool a_value);
    void OnInfoClicked();

    Ref<MainMenu_MatchItem> tile;
    Ref<Node> selectionObj;
    std::string matchName;
};

} // namespace cb
