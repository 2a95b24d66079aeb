// The words in which the social screens show roles, regions and points.
#pragma once

#include "playerdata/records/ClanRecords.h"

#include <string>
#include <vector>

namespace cb {

std::string RoleKey(EClanRole a_role);
std::string RegionKey(ERegion a_region);
// Those of every region from the given one on, in the order of ERegion.
std::vector<std::string> RegionKeys(ERegion a_first);
// A number followed by a picture, by default the star.
std::string PointsText(int64_t a_points, std::string_view a_spriteName = "tchotcho");

} // namespace cb
