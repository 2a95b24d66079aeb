// A league's ladder, as a pop-up.
#pragma once

#include "core/panels/UIPanel.h"
#include "screens/menu/leagues/LeagueLadder.h"

namespace cb {

// Forwards a league and the player's standing to the ladder; SetLeague comes first, because
// SetValue is measured against it.
class LocalizedText;

class LeagueInfoPanel : public UIPanel {
public:
    static void Describe(Type<LeagueInfoPanel>& a_type);

    void SetLeague(const JsonLeagues::League& a_league);
    // Null means no standing, shown as 0 points.
    void SetValue(const LeagueData* a_data, bool a_autoMove) { ladder->SetValue(a_data, a_autoMove); }
    void ClosePanel() { HideSelf(); }

    Ref<LeagueLadder> ladder;
    Ref<LocalizedText> description;
};

} // namespace cb
