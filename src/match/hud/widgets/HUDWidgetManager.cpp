/*
 * Keeps at most one widget per kind and passes show and hide requests on to it. Registration calls
 * the widget's Registred and then hides it, while removal hides it first and then calls
 * Unregistred. Find is the common lookup, so a kind with no widget ends in null, false or a log
 * line.
 */
#include "match/hud/widgets/HUDWidgetManager.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"

namespace cb {
namespace {

constexpr std::string_view kLogTag = "HUDWidgetManager";

} // namespace

bool HUDWidgetManager::RegisterWidget(EHudWidgetType a_type, HUDWidget& a_widget)
{
    // The first widget of a kind keeps the place; a second one is refused before its Registred
    // runs, and it is not hidden either.
    if (Find(a_type)) {
        Logger::LogError(Format("Same HUDWidget \"{0}\" is already register", EnumName(a_type)), kLogTag);
        return false;
    }
    m_loadedWidgets[a_type] = &a_widget;
    a_widget.Registred();
    a_widget.Display(false);
    return true;
}

void HUDWidgetManager::UnregisterWidget(EHudWidgetType a_type, HUDWidget& a_widget)
{
    // Compares the widget as well as the kind, so a duplicate that was refused at registration
    // can't push out the one that holds the place.
    if (Find(a_type) != &a_widget) {
        Logger::LogWarning(Format("HUDWidget \"{0}\" can't be unregistred", EnumName(a_type)), kLogTag);
        return;
    }
    a_widget.Display(false);
    a_widget.Unregistred();
    m_loadedWidgets.erase(a_type);
}

bool HUDWidgetManager::IsWidgetActive(EHudWidgetType a_type) const
{
    const HUDWidget* widget = Find(a_type);
    return widget && widget->widgetActive;
}

void HUDWidgetManager::DisplayWidget(EHudWidgetType a_type, bool a_display)
{
    if (HUDWidget* widget = Find(a_type))
        widget->Display(a_display);
    else
        Logger::LogWarning(Format("Missing Widget \"{0}\" !", EnumName(a_type)), kLogTag);
    Core::Instance().eventManager->FireEvent("UpdateHudWidgetLayout");
}

HUDWidget* HUDWidgetManager::Find(EHudWidgetType a_type) const
{
    const auto found = m_loadedWidgets.find(a_type);
    return found == m_loadedWidgets.end() ? nullptr : found->second.Get();
}

} // namespace cb
