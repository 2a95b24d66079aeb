/*
 * A group deselects its current tab before it selects the next, and each tab moves its own front
 * between its first parent and the group's holder. A tab finds its group among its parents when
 * its button is used.
 */
#include "core/widgets/TabGroup.h"

#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"

namespace cb {

void Tab::Describe(Type<Tab>& a_type)
{
    a_type.Field("frontObject", &Tab::frontObject);
    a_type.Optional("highlightObject", &Tab::highlightObject);
    a_type.Optional("tabContent", &Tab::tabContent);
    a_type.Action("SelectInGroup", &Tab::SelectInGroup);
}

void Tab::Select(bool a_value, Node& a_selectedTrsf)
{
    Node& front = frontObject->GetNode();
    // Recorded on the first call only, when the front is still in its own place. On later calls it
    // may already be under the holder.
    if (!m_unselectedTrsf) {
        m_unselectedTrsf = front.Parent();
        m_savedAnchorMin = frontObject->AnchorMin();
        m_savedAnchorMax = frontObject->AnchorMax();
    }

    // The front keeps its place and size on screen under either parent.
    const Vec2 position = front.WorldPosition();
    const Vec2 size = frontObject->Size();
    front.SetParent(a_value ? a_selectedTrsf : *m_unselectedTrsf);
    front.SetUniformScale(1);
    // The anchors go back first, because size and position are worked out against them. The size
    // and position read above can then be restored.
    frontObject->SetAnchors(m_savedAnchorMin, m_savedAnchorMax);
    frontObject->SetSize(size);
    front.SetWorldPosition(position);

    for (Node* node : {highlightObject.Get(), tabContent.Get()}) {
        if (node)
            node->SetActive(a_value);
    }
}

void Tab::SelectInGroup()
{
    Require(GetNode().GetInParents<TabGroup>()).SelectTab(this);
}

void TabGroup::Describe(Type<TabGroup>& a_type)
{
    a_type.Optional("defaultTab", &TabGroup::defaultTab);
    a_type.Field("selectedTrsf", &TabGroup::selectedTrsf);
}

void TabGroup::OnStart()
{
    // A tab selected before the start takes precedence over the default one.
    if (!hasTabSelected())
        SelectTab(defaultTab);
}

void TabGroup::SelectTab(Tab* a_tab)
{
    // Selecting the current tab again passes through both calls and leaves it selected.
    if (m_currentTab)
        m_currentTab->Select(false, *selectedTrsf);
    m_currentTab = a_tab;
    if (a_tab)
        a_tab->Select(true, *selectedTrsf);
}

} // namespace cb
