/*
 * Splits a league between the panel's two parts: the description's key goes to the text, and the
 * whole record goes to the ladder, which sets the title and lays out the steps.
 */
#include "screens/menu/leagues/LeagueInfoPanel.h"

#include "core/localization/LocalizedText.h"
#include "core/panels/UIPanel.h"
#include "engine/scene/Type.h"
#include "screens/menu/leagues/LeagueLadder.h"

namespace cb {

void LeagueInfoPanel::Describe(Type<LeagueInfoPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("ladder", &LeagueInfoPanel::ladder);
    a_type.Field("description", &LeagueInfoPanel::description);
    a_type.Action("ClosePanel", &LeagueInfoPanel::ClosePanel);
}

void LeagueInfoPanel::SetLeague(const JsonLeagues::League& a_league)
{
    description->SetKey(a_league.description);
    ladder->SetLeague(a_league);
}

} // namespace cb
