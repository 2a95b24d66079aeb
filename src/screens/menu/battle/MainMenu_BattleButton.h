// What the home's Battle button tells of the screen behind it: the lock, the queue, the league and the group's match.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace cb {

class AnchoredRect;
class Image;
class LeagueDisplayer;
class LocalizedText;
class MainMenu_MatchItem;

class MainMenu_BattleButton : public Component {
public:
    static void Describe(Type<MainMenu_BattleButton>& a_type);

    // For the screen that hosts it.
    void Display(bool a_value);
    void RegisterEvents();
    void UnregisterEvents();

    void UpdateButtonState();
    void UpdateRewardState();
    void UpdateSelectedMatch();
    void DisplaySelectedMatchDetail();
    // A text takes the place of the league summary; an empty key brings that back.
    void DisplayInfoText(std::string_view a_key, std::vector<std::string> a_params = {});
    void SetBackgroundActive(bool a_value);

    Ref<LeagueDisplayer> leagueDisplayer;
    Ref<MainMenu_MatchItem> matchItem;
    Ref<AnchoredRect> popoverRtrsf;
    Ref<LocalizedText> popoverText;
    Ref<LocalizedText> infoText;
    Ref<Image> activeBackgroundImage;
    Ref<Image> inactiveBackgroundImage;

private:
    void UpdateGroupPopover();
};

} // namespace cb
