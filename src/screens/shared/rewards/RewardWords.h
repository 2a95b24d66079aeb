// What a reward is called, and what its type word says.
// The card or booster that a type such as "cardpiece_Deputy" or "booster_Posse" names; empty when it names none.
#pragma once

#include "playerdata/records/RewardRecords.h"

namespace cb {

std::string RewardSubject(const RewardContent& a_content);
// The text key of its name; empty when it has none.
std::string RewardNameKey(EGainType a_type, const std::string& a_name);
// What goes under its picture: the amount of what is counted, the name of anything else.
std::string RewardCaption(const RewardContent& a_content);
// The first thing that a shop product gives; null for an unknown or empty product.
const RewardContent* FirstContentOfProduct(const std::string& a_guid);

} // namespace cb
