/*
 * Keeps the moment of a planned maintenance on the real-time clock, switches the home panel's
 * countdown with it, and shows the blocking screen once CheckMaintenanceState finds that the
 * moment has come. The screen can also be shown without a plan, as StartUp does.
 */
#include "core/startup/MaintenancePanel.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "core/startup/MaintenancePopOver.h"
#include "engine/base/Dates.h"

namespace cb {
namespace {

void DisplayHomePopOver(bool a_value)
{
    // Does nothing while the manager, the home panel or its pop-over is not there.
    const UIManager* panels = Core::Instance().uiManager;
    const UIPanel* home = panels ? panels->FindPanel("MainMenuTabPanel") : nullptr;
    if (MaintenancePopOver* popOver = home ? home->GetNode().GetInChildren<MaintenancePopOver>() : nullptr)
        popOver->DisplayMaintenancePopOverButton(a_value);
}

} // namespace

void MaintenancePanel::SetMaintenanceTime(std::string_view a_emissionDate, std::string_view a_maintenanceAt)
{
    const std::optional<int64_t> emission = ParseDate(a_emissionDate);
    const std::optional<int64_t> maintenance = ParseDate(a_maintenanceAt);
    // Both dates come from the same answer, so the device's own date plays no part: 12:00:00 and
    // 12:10:00 differ by 600000 ms, which gives 600 s.
    if (emission && maintenance)
        SetMaintenanceTime(static_cast<double>(*maintenance - *emission) / 1000);
}

void MaintenancePanel::SetMaintenanceTime(double a_maintenanceIn)
{
    // Set before the pop-over is shown, as its text is worked out from this value.
    maintenanceAt = Time::RealSeconds() + a_maintenanceIn;
    DisplayHomePopOver(a_maintenanceIn != 0);
}

void MaintenancePanel::SetMaintenanceActive(bool a_value)
{
    if (!a_value) {
        maintenanceAt = 0;
        DisplayHomePopOver(false);
    }
    SetActive(a_value);
}

bool MaintenancePanel::IsMaintenanceActive() const
{
    return IsMaintenancePlanned() && Time::RealSeconds() >= maintenanceAt;
}

void MaintenancePanel::CheckMaintenanceState()
{
    if (IsMaintenanceActive())
        SetMaintenanceActive(true);
}

} // namespace cb
