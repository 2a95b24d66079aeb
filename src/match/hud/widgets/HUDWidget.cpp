/*
 * Gives HUD widgets their shared showing, mirroring and clean-up on destruction.
 */
#include "match/hud/widgets/HUDWidget.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "match/hud/Mirroring.h"
#include "match/hud/widgets/HUDWidgetManager.h"

namespace cb {

void HUDWidget::Describe(Type<HUDWidget>& a_type)
{
    a_type.Field("rtrsf", &HUDWidget::rtrsf);
    a_type.Field("rtrsfsToMirror", &HUDWidget::rtrsfsToMirror);
}

void HUDWidget::Display(bool a_display)
{
    widgetActive = a_display;
    SetActive(a_display);
}

void HUDWidget::Mirror(bool a_isMirrored)
{
    MirrorNodes(rtrsfsToMirror, a_isMirrored);
}

void HUDWidget::OnDestroy()
{
    HUDWidgetManager* widgets = Core::Instance().hudWidgetManager;
    // The manager may be gone already. A widget whose type is now registered to another one must
    // not remove that one's entry.
    if (widgets && widgets->GetWidget(WidgetType()) == this)
        widgets->UnregisterWidget(WidgetType(), *this);
}

} // namespace cb
