// The HUD's widgets by kind, through which message handlers show, hide and feed them. Empty outside a match.
#pragma once

#include "core/Manager.h"
#include "match/hud/widgets/HUDWidget.h"

#include <map>

namespace cb {

class HUDWidgetManager : public Manager {
public:
    // The widget starts hidden. False, with an error in the log, when the kind is taken.
    bool RegisterWidget(EHudWidgetType a_type, HUDWidget& a_widget);
    void UnregisterWidget(EHudWidgetType a_type, HUDWidget& a_widget);

    // Null when the kind is not registered; throws std::bad_cast when the widget is of another class.
    template <class T = HUDWidget>
    T* GetWidget(EHudWidgetType a_type) const
    {
        HUDWidget* widget = Find(a_type);
        return widget ? &dynamic_cast<T&>(*widget) : nullptr;
    }
    bool IsWidgetActive(EHudWidgetType a_type) const;
    // Also fires "UpdateHudWidgetLayout", even when the widget is missing.
    void DisplayWidget(EHudWidgetType a_type, bool a_display);

private:
    HUDWidget* Find(EHudWidgetType a_type) const;

    std::map<EHudWidgetType, Ref<HUDWidget>> m_loadedWidgets;
};

} // namespace cb
