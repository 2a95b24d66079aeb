// What the home screen shows while the player watches a group: its members and the match that it has chosen.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/views/SocialViews.h"
#include "screens/menu/group/MainMenu_SpectatorGroupPlayer.h"
#include "screens/shared/ListRows.h"

namespace cb {

class MainMenu_MatchItem;
class ScrollView;

class MainMenu_SpectatorMode : public Component, public SpectatorView {
public:
    static void Describe(Type<MainMenu_SpectatorMode>& a_type);

    void ShowSpectatorPanel(bool a_shown) override { SetActive(a_shown); }
    void RefreshGroup() override;

    // The view stays until the server confirms.
    void LeaveSpectatorMode();
    void DisplayMatchInfos();

    Ref<ScrollView> scrollRect;
    Ref<MainMenu_SpectatorGroupPlayer> playerTemplate;
    Ref<MainMenu_MatchItem> matchItem; // Hidden while the group has chosen no match.

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshSelectedMatch();

    KeyedRows<MainMenu_SpectatorGroupPlayer> m_membersItems;
};

} // namespace cb
