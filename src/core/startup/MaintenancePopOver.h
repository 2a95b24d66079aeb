// The home screen's countdown to a planned maintenance: widgets/MaintenancePopOver.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AnimatedPopOver;
class Text;

class MaintenancePopOver : public Component {
public:
    static void Describe(Type<MaintenancePopOver>& a_type);

    // Showing the button also opens its bubble.
    void DisplayMaintenancePopOverButton(bool a_value);
    void RefreshText();

    Ref<Text> maintenanceText;
    Ref<AnimatedPopOver> popover;

private:
    void FixedUpdate() override { RefreshText(); }
};

} // namespace cb
