/*
 * Shows a button whose text counts down to the maintenance panel's maintenanceAt, worked out anew
 * on each fixed update.
 */
#include "core/startup/MaintenancePopOver.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "core/popups/AnimatedPopOver.h"
#include "core/startup/MaintenancePanel.h"
#include "engine/base/Dates.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace cb {

void MaintenancePopOver::Describe(Type<MaintenancePopOver>& a_type)
{
    a_type.Field("maintenanceText", &MaintenancePopOver::maintenanceText);
    a_type.Field("popover", &MaintenancePopOver::popover);
}

void MaintenancePopOver::DisplayMaintenancePopOverButton(bool a_value)
{
    // Asking for the present state again changes nothing, so a repeated announcement does not
    // reopen the bubble.
    if (a_value == GetNode().IsActive())
        return;
    // Done before the button appears, so that it does not come up with an old time.
    RefreshText();
    SetActive(a_value);
    if (a_value)
        popover->PopOverClick();
}

void MaintenancePopOver::RefreshText()
{
    const double secondsLeft = Core::Instance().maintenancePanel->maintenanceAt - Time::RealSeconds();
    maintenanceText->SetText(Loc("KEY_GENERIC_MAINTENANCE_POPOVER", {FormatTimeSpan(secondsLeft)}));
}

} // namespace cb
