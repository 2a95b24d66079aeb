// The screen that blocks the game while the back end is in maintenance, and the time of a planned one.
#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace cb {

class MaintenancePanel : public Component {
public:
    // From the headers of an answer: its date and that of the maintenance. One that is not a date changes nothing.
    void SetMaintenanceTime(std::string_view a_emissionDate, std::string_view a_maintenanceAt);
    // In seconds from now.
    void SetMaintenanceTime(double a_maintenanceIn);
    // Hiding the screen also drops the plan.
    void SetMaintenanceActive(bool a_value);

    bool IsMaintenancePlanned() const { return maintenanceAt != 0; }
    // Planned, and its time has passed.
    bool IsMaintenanceActive() const;
    void CheckMaintenanceState();

    double maintenanceAt = 0; // Real time; 0 when none is planned.
};

} // namespace cb
