/*
 * Ties the widgets listed in the panel to the HUDWidgetManager: loading registers each under the
 * kind its own WidgetType returns, and unloading removes it again. When two share a kind, the
 * first in the list wins.
 */
#include "match/hud/widgets/HUDWidgetPanel.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "match/hud/widgets/HUDWidgetManager.h"

namespace cb {

void HUDWidgetPanel::Describe(Type<HUDWidgetPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("hudWidgets", &HUDWidgetPanel::hudWidgets);
}

void HUDWidgetPanel::OnLoad()
{
    UIPanel::OnLoad();
    for (const Ref<HUDWidget>& widget : hudWidgets)
        Core::Instance().hudWidgetManager->RegisterWidget(widget->WidgetType(), *widget);
}

void HUDWidgetPanel::OnUnload()
{
    UIPanel::OnUnload();
    for (const Ref<HUDWidget>& widget : hudWidgets)
        Core::Instance().hudWidgetManager->UnregisterWidget(widget->WidgetType(), *widget);
}

} // namespace cb
