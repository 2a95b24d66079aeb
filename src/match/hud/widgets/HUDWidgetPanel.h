// The panel that carries the HUD's widgets, and registers them for as long as it is loaded.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class HUDWidget;

class HUDWidgetPanel : public UIPanel {
public:
    static void Describe(Type<HUDWidgetPanel>& a_type);

    void OnLoad() override;
    void OnUnload() override;

    std::vector<Ref<HUDWidget>> hudWidgets;
};

} // namespace cb
