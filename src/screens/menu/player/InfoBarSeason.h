// A tab of the player card, and its page of leagues.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/profile/LeagueData.h"

namespace cb {

class Image;
class Profile;
class Text;
struct LeagueDivisionData;

class WindowInfosSeason : public Component {
public:
    // One row of the page.
    struct League {
        static void Describe(Type<League>& a_type);

        std::string guid;
        Ref<Text> rankText;
        Ref<Image> divisionIcon;
    };

    static void Describe(Type<WindowInfosSeason>& a_type);

    // Takes away the divisions, which a player without standings would not replace.
    void ClearDivisions();
    void SetLeagueScore(const Profile& a_profile, const LeagueDivisionData& a_leagueDivData);

    std::vector<League> leagues;
    std::string emojiSpriteName;
};

class InfoBarSeason : public Component {
public:
    static void Describe(Type<InfoBarSeason>& a_type);

    void SetLeagueScore(const Profile& a_profile, const LeagueDivisionData& a_leagueDivData);
    void SetWindowActive(bool a_isActive);

    Ref<WindowInfosSeason> windowInfosSeason;
    Ref<Node> highlight;
    Ref<Text> totalRankText; // optional
    LeagueData::EType leagueType = LeagueData::EType::pvp;
    std::string emojiSpriteName;
};

} // namespace cb
