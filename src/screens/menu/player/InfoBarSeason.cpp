/*
 * Writes a player's league points and division icons into the rows of a page, and the total of one
 * league type on its tab. InfoBarSeason hands the profile to its WindowInfosSeason first and then
 * fills its own total. Missing scores become a dash, but icons without a valid division stay as
 * they were, so ClearDivisions has to run before another player's scores are shown.
 */
#include "screens/menu/player/InfoBarSeason.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/profile/Profile.h"
#include "screens/shared/clan/ClanTexts.h"
#include "screens/shared/notices/LeagueDivisionData.h"

namespace cb {

void WindowInfosSeason::League::Describe(Type<League>& a_type)
{
    a_type.Required("guid", &League::guid);
    a_type.Field("rankText", &League::rankText);
    a_type.Field("divisionIcon", &League::divisionIcon);
}

void WindowInfosSeason::Describe(Type<WindowInfosSeason>& a_type)
{
    a_type.Field("leagues", &WindowInfosSeason::leagues);
    a_type.Field("emojiSpriteName", &WindowInfosSeason::emojiSpriteName);
}

void WindowInfosSeason::ClearDivisions()
{
    for (const League& league : leagues)
        league.divisionIcon->sprite = nullptr;
}

void WindowInfosSeason::SetLeagueScore(const Profile& a_profile, const LeagueDivisionData& a_leagueDivData)
{
    for (const League& league : leagues) {
        const std::shared_ptr<LeagueData> data = a_profile.GetLeagueData(league.guid);
        league.rankText->SetText(data ? PointsText(data->points, emojiSpriteName) : "-");
        // Divisions count from 1. With five entries, 1 to 5 set an icon, while 0 and 6 leave the
        // row's icon untouched; the points above are shown either way.
        if (data && data->currentDivision >= 1 && data->currentDivision <= std::ssize(a_leagueDivData.divisions))
            league.divisionIcon->sprite = a_leagueDivData.Get(data->currentDivision).icon;
    }
}

void InfoBarSeason::Describe(Type<InfoBarSeason>& a_type)
{
    a_type.Field("windowInfosSeason", &InfoBarSeason::windowInfosSeason);
    a_type.Field("highlight", &InfoBarSeason::highlight);
    a_type.Optional("totalRankText", &InfoBarSeason::totalRankText);
    a_type.Field("leagueType", &InfoBarSeason::leagueType);
    a_type.Field("emojiSpriteName", &InfoBarSeason::emojiSpriteName);
}

void InfoBarSeason::SetLeagueScore(const Profile& a_profile, const LeagueDivisionData& a_leagueDivData)
{
    windowInfosSeason->SetLeagueScore(a_profile, a_leagueDivData);
    // Only the total is optional, so the page has to be filled before this return.
    if (!totalRankText)
        return;
    const auto total = a_profile.totalPointPerLeague.find(leagueType);
    // A league type without an entry gives a dash, which keeps it apart from a stored total of 0.
    const bool isKnown = total != a_profile.totalPointPerLeague.end();
    totalRankText->SetText(isKnown ? PointsText(total->second, emojiSpriteName) : "-");
}

void InfoBarSeason::SetWindowActive(bool a_isActive)
{
    // Does not close the other tabs; the caller has to switch those off itself.
    highlight->SetActive(a_isActive);
    windowInfosSeason->SetActive(a_isActive);
}

} // namespace cb
