// Tabs of which at most one is selected. The selected tab's front moves to a holder that is drawn over the others.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;

class Tab : public Component {
public:
    static void Describe(Type<Tab>& a_type);

    void Select(bool a_value, Node& a_selectedTrsf);

    Ref<AnchoredRect> frontObject;
    // Both are optional, and show only while the tab is selected.
    Ref<Node> highlightObject;
    Ref<Node> tabContent;

private:
    // For a button of the tab: selects it in the group above.
    void SelectInGroup();

    // Where the front belongs while the tab is not selected.
    Ref<Node> m_unselectedTrsf;
    Vec2 m_savedAnchorMin{0};
    Vec2 m_savedAnchorMax{0};
};

class TabGroup : public Component {
public:
    static void Describe(Type<TabGroup>& a_type);

    // Null leaves none selected.
    void SelectTab(Tab* a_tab);
    bool hasTabSelected() const { return m_currentTab; }

    Ref<Tab> defaultTab;
    Ref<Node> selectedTrsf;

private:
    void OnStart() override;

    Ref<Tab> m_currentTab;
};

} // namespace cb
