/*
 * Turns roles and regions into localization keys, and points into text with an inline picture.
 */
#include "screens/shared/clan/ClanTexts.h"

#include "engine/base/Format.h"
#include "playerdata/clan/Clan.h"

namespace cb {

std::string RoleKey(EClanRole a_role)
{
    // A role that this client does not know is shown as the highest one below it.
    if (a_role >= EClanRole::Leader)
        return "KEY_CLAN_ROLE_LEADER";
    // The tests run from the highest role down, so their order matters. Values below Recruit end
    // up with the solitary key.
    if (a_role >= EClanRole::Lieutenant)
        return "KEY_CLAN_ROLE_LIEUTENANT";
    return a_role >= EClanRole::Recruit ? "KEY_CLAN_ROLE_RECRUIT" : "KEY_CLAN_ROLE_SOLITARY";
}

std::string RegionKey(ERegion a_region)
{
    return Format("KEY_CLAN_REGION_{0}", ToUpper(RegionName(a_region)));
}

std::vector<std::string> RegionKeys(ERegion a_first)
{
    std::vector<std::string> keys;
    // SouthAmerica is the last region included, so one placed after it in ERegion would be left
    // out. The loop steps by one and needs values without gaps.
    for (int region = static_cast<int>(a_first); region <= static_cast<int>(ERegion::SouthAmerica); ++region)
        keys.push_back(RegionKey(static_cast<ERegion>(region)));
    return keys;
}

std::string PointsText(int64_t a_points, std::string_view a_spriteName)
{
    return Format("{0} <sprite name={1}>", a_points, a_spriteName);
}

} // namespace cb
