// The card of one player: avatar, clan and league standings.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class Button;
class ClanMembershipView;
class InfoBarSeason;
class Profile;
class ProfileAvatar;
class Text;
struct LeagueDivisionData;

class PlayerInfoPopupPanel : public UIPanel {
public:
    static void Describe(Type<PlayerInfoPopupPanel>& a_type);
    // Does nothing for a player who is not known.
    static void Open(const std::string& a_playerGuid);

    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void SetInfo(const std::shared_ptr<Profile>& a_profile);
    void SetloadingState(bool a_isLoading);
    // Below 2 the cards, then 2 for pvp, 3 for pve and 4 for the story.
    void SetActiveLeagueWindow(int a_index);

    void OnDisplayClanPanel();
    void DisplayPlayerSettings();
    // Applies a change of role first.
    void ClosePopup();

    Ref<Node> loadingObj;
    Ref<Node> profilBadge;
    Ref<ProfileAvatar> profileAvatar;
    Ref<Text> nameText;
    Ref<Button> profileEditButton;
    Ref<Text> playerTotalRankText;
    std::string emojiSpriteTotalRankName;
    Ref<ClanMembershipView> membership;
    Ref<Button> displayClanBtn;
    Ref<InfoBarSeason> infoBarCardLvl;
    Ref<InfoBarSeason> infoBarPvp;
    Ref<InfoBarSeason> infoBarPve;
    Ref<InfoBarSeason> infoBarStory;
    std::shared_ptr<const LeagueDivisionData> leagueDivisionData;

private:
    void UpdateDisplayedPlayerData();
    void DisplayLeagueData();

    std::shared_ptr<Profile> m_profile;
};

} // namespace cb
