// Switches between tabs that each stand for a state of the mode: the node "ShopTab" selects "ShopTabState".
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace cb {

class TabGestion : public Component {
public:
    static void Describe(Type<TabGestion>& a_type);

    void OnTabChange(Node& a_tab);

    Ref<Node> currentTab;

private:
    // For content, which gives the name of a node below this one.
    void OnTabNamed(std::string_view a_name);
};

} // namespace cb
