// A league's ladder, as a window that grows out of the place that was pressed.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "screens/menu/leagues/LeagueLadder.h"

namespace cb {

class AnchoredRect;
class CanvasGroup;

class MainMenu_LeagueInfo : public Component {
public:
    static void Describe(Type<MainMenu_LeagueInfo>& a_type);

    // From a position in the world.
    void Display(Vec2 a_startPosition);
    void Hide();
    void SetData(const JsonLeagues::League& a_league) { ladder->SetLeague(a_league); }
    void SetValue(const LeagueData* a_data, bool a_autoMove) { ladder->SetValue(a_data, a_autoMove); }

    Ref<LeagueLadder> ladder;
    Ref<AnchoredRect> rtrsf;
    Ref<Node> closeButton;
    Ref<CanvasGroup> canvasGroup;

private:
    void OnCreate() override;
    void SetOpen(bool a_isOpen);
};

} // namespace cb
