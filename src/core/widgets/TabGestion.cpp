/*
 * Swaps the active tab node and moves the current mode to the state named after it. Content names
 * a tab through OnTabNamed, which finds the node and hands it to OnTabChange.
 */
#include "core/widgets/TabGestion.h"

#include "core/Core.h"
#include "core/modes/ModeManager.h"
#include "engine/scene/Type.h"

namespace cb {

void TabGestion::Describe(Type<TabGestion>& a_type)
{
    a_type.Optional("currentTab", &TabGestion::currentTab);
    a_type.Action("OnTabChange", &TabGestion::OnTabNamed);
}

void TabGestion::OnTabChange(Node& a_tab)
{
    // Choosing the open tab again must not change the mode's state a second time.
    if (currentTab == &a_tab)
        return;
    if (currentTab)
        currentTab->SetActive(false);
    a_tab.SetActive(true);
    currentTab = &a_tab;
    Require(Core::Instance().modeManager->CurrentMode()).ChangeState(a_tab.Name() + "State");
}

void TabGestion::OnTabNamed(std::string_view a_name)
{
    OnTabChange(Require(GetNode().Find(a_name)));
}

} // namespace cb
