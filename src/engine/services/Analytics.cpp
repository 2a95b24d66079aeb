/*
 * Turns common game events into calls to Report, with fixed event and parameter names.
 */
#include "engine/services/Analytics.h"

namespace cb {

void Analytics::LevelStart(const std::string& a_level, Parameters a_parameters)
{
    // The list was taken by value, so the level joins the caller's parameters without changing the
    // caller's own list.
    a_parameters.emplace_back("level", a_level);
    Report("LevelStart", a_parameters);
}

void Analytics::LevelComplete(const std::string& a_level, Parameters a_parameters)
{
    a_parameters.emplace_back("level", a_level);
    Report("LevelComplete", a_parameters);
}

void Analytics::ScreenVisit(const std::string& a_screen)
{
    Report("ScreenVisit", {{"screen", a_screen}});
}

void Analytics::PremiumStoreItemClick(const std::string& a_itemId, const std::string& a_itemName)
{
    Report("StoreItemClick", {{"type", "premium"}, {"id", a_itemId}, {"name", a_itemName}});
}

} // namespace cb
